#pragma once

#include <chrono>
#include <optional>

#include "engine/Engine.h"
#include "platform/sdl/ExitDialogue.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SdlSpeaker.h"

namespace platform {

/// The game in a desktop window: it feeds the engine with events and time, draws it, and answers its host calls.
class DesktopHost : private engine::Platform, private engine::Host {
public:
    DesktopHost(const std::filesystem::path& assetFolder, const std::filesystem::path& dataFolder);

    /// Launches the game and returns when the player quits, or the program is told to end.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    bool hasView() const override { return window != nullptr; }
    void createView(const std::string& name, const engine::SurfaceFormat& format) override;
    engine::Size viewSize() const override;
    engine::Speaker& speaker() override { return sdlSpeaker; }
    engine::Host& host() override { return *this; }
    void call(const std::string& classPath, const std::string& method,
              const std::optional<std::string>& argument) override;

    void waitForNextFrame();
    void handle(const SDL_Event& event);
    void handle(engine::Touch touch);
    void releaseKey(int keyCode);
    void answer(ExitAnswer choice);
    void holdGameIfUnattended();
    void advance();
    void draw();
    Clock::duration frameInterval() const;

    SdlLibrary sdl;
    SdlSpeaker sdlSpeaker{sdl.hasSound()};
    Owned<SDL_Window> window;
    std::optional<SdlCanvas> canvas;
    engine::Engine game;
    std::shared_ptr<engine::Scene> exitDialogue;
    Clock::time_point lastFrame;
    bool isMinimised = false;
    bool isHeld = false;
    bool wantsToQuit = false;
};

} // namespace platform
