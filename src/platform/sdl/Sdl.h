/*
 * Ties SDL's objects, and the libraries themselves, to the lifetime of C++ objects, and turns
 * SDL's last error into an exception. Owned objects must be gone before the library object is,
 * since its destructor shuts down what their deleters call.
 */
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>
#include <string>

// Ownership of SDL's objects.
namespace platform {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    // Only for text that SDL has allocated and handed over.
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

struct SdlError : std::runtime_error {
    // The message is read here, so throw before another SDL call can replace it.
    explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

/// Starts SDL for as long as it lives. Throws if there is no display; sound is optional.
class SdlLibrary {
public:
    SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;
    ~SdlLibrary();

    bool hasSound() const { return isAudioOpen; }

private:
    bool isAudioOpen = false;
};

} // namespace platform
