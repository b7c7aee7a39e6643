#include "platform/sdl/Sdl.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/sdl/Memory.h"

namespace platform {
namespace {

/// The system's drivers complain on stderr about each device that they try and do not find.
class QuietProbing {
public:
    QuietProbing() : original(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietProbing(const QuietProbing&) = delete;
    QuietProbing& operator=(const QuietProbing&) = delete;
    ~QuietProbing() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    int original;
};

/// Without a display SDL settles for a driver that shows nothing; that is only right when it was asked for.
bool hasFallenBackToNoDisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

bool openAudio() {
    // In the format that the sounds are baked in, so that none grows or is resampled as it is loaded.
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(44100, MIX_DEFAULT_FORMAT, 1, 1024, nullptr, 0) == 0;
}

} // namespace

SdlLibrary::SdlLibrary() {
    keepLargeBlocksApart();
    const QuietProbing quiet;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || hasFallenBackToNoDisplay()) {
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
    if (TTF_Init() != 0 || IMG_Init(IMG_INIT_PNG) == 0) throw SdlError("cannot start SDL");
    isAudioOpen = openAudio();
}

SdlLibrary::~SdlLibrary() {
    if (isAudioOpen) Mix_CloseAudio();
    Mix_Quit();
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

} // namespace platform
