#include "platform/sdl/DesktopHost.h"

#include <thread>

#include "engine/Log.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {
namespace {

/// Minimised, the program wakes only this often, in case a failed save has to be tried again.
constexpr int kMinimisedNapMilliseconds = 500;

} // namespace

DesktopHost::DesktopHost(const std::filesystem::path& assetFolder, const std::filesystem::path& dataFolder)
    : game(*this, assetFolder, dataFolder) {}

void DesktopHost::createView(const std::string& name, const engine::SurfaceFormat& format) {
    window = openWindow(name, format);
    canvas.emplace(*window);
}

engine::Size DesktopHost::viewSize() const {
    return sizeOf(*window);
}

// There are no advertisements on the desktop, so it has no methods for them.
void DesktopHost::call(const std::string&, const std::string& method, const std::optional<std::string>& argument) {
    if (method == "showExitDialogue") exitDialogue = createExitDialogue([this](ExitAnswer choice) { answer(choice); });
    if (method == "openURL" && argument && SDL_OpenURL(argument->c_str()) != 0) {
        engine::reportProblem("cannot open " + *argument + " in a browser");
    }
}

void DesktopHost::run() {
    game.launch();
    draw();
    engine::debugLog("first frame shown");
    lastFrame = Clock::now();
    while (!wantsToQuit) {
        waitForNextFrame();
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        advance();
        if (!isMinimised) draw();
    }
}

DesktopHost::Clock::duration DesktopHost::frameInterval() const {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(game.frameInterval()));
}

// Not every renderer waits for the display, so the host keeps the time itself.
void DesktopHost::waitForNextFrame() {
    if (isMinimised) {
        SDL_WaitEventTimeout(nullptr, kMinimisedNapMilliseconds);
    } else {
        std::this_thread::sleep_until(lastFrame + frameInterval());
    }
}

// Whole frames only: the clock's jitter would otherwise give one frame no step and the next one two.
void DesktopHost::advance() {
    const auto frames = (Clock::now() - lastFrame) / frameInterval();
    lastFrame += frames * frameInterval();
    game.advance(double(frames) * game.frameInterval());
}

void DesktopHost::draw() {
    canvas->beginFrame(game.visibleSize());
    game.stage.draw(*canvas);
    if (exitDialogue) engine::drawTree(*exitDialogue, *canvas);
    canvas->present();
}

void DesktopHost::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) wantsToQuit = true; // SIGTERM and SIGINT arrive this way too.
    if (event.type == SDL_KEYUP) releaseKey(keyCodeOf(event.key.keysym));
    if (const auto touch = touchOf(event, viewSize())) handle(*touch);
    if (event.type == SDL_WINDOWEVENT) {
        isMinimised = SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    }
    holdGameIfUnattended();
}

void DesktopHost::handle(engine::Touch touch) {
    game.touch(touch); // While it is held, the game still hears of a finger that lifts.
    if (const auto dialogue = exitDialogue) {
        touch.point = game.toDesignPoint(touch.point);
        dialogue->handle(touch);
    }
}

void DesktopHost::releaseKey(int keyCode) {
    if (!exitDialogue) return game.releaseKey(keyCode);
    if (keyCode == engine::kBackKey) answer(ExitAnswer::Stay);
}

void DesktopHost::answer(ExitAnswer choice) {
    exitDialogue.reset();
    if (choice == ExitAnswer::Quit) wantsToQuit = true;
}

void DesktopHost::holdGameIfUnattended() {
    const bool isUnattended = isMinimised || exitDialogue;
    if (isUnattended == isHeld) return;
    isHeld = isUnattended;
    isHeld ? game.enterBackground() : game.enterForeground();
    engine::debugLog(isHeld ? "game held" : "game goes on");
    lastFrame = Clock::now();
}

} // namespace platform
