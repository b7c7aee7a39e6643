#pragma once

#include "engine/Platform.h"

namespace engine {

/// The game, as the engine sees it. There is one, made by the start-up hook.
class Application {
public:
    Application() { instance = this; }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() { instance = nullptr; }

    static Application& current() { return *instance; }

    /// Sets up the display and runs the first scene.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    /// Asked before there is a drawing surface.
    virtual SurfaceFormat surfaceFormat() const = 0;

private:
    static inline Application* instance = nullptr;
};

/// The start-up hook. The game defines it; a host calls it once, before it makes the engine.
void startUp();

} // namespace engine
