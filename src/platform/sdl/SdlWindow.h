#pragma once

#include "engine/Platform.h"
#include "platform/sdl/Sdl.h"

namespace platform {

/// A resizable window, 960 x 640 at first, with a GL surface of this format if the machine has one.
Owned<SDL_Window> openWindow(const std::string& title, const engine::SurfaceFormat& format);

engine::Size sizeOf(SDL_Window& window);

} // namespace platform
