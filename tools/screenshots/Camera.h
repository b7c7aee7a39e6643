#pragma once

#include <filesystem>
#include <functional>

#include "platform/sdl/SdlCanvas.h"

namespace screenshots {

/// Takes pictures with the game's real renderer, in a window of its own.
class Camera {
public:
    Camera(std::filesystem::path folder, engine::Size size);

    /// Writes NAME.png.
    void shoot(const std::string& name, const std::function<void(engine::Canvas&)>& draw);

private:
    std::filesystem::path folder;
    engine::Size size;
    platform::Owned<SDL_Window> window;
    platform::SdlCanvas canvas;
};

} // namespace screenshots
