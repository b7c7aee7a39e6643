#pragma once

#include <SDL.h>

#include <optional>

#include "engine/Touch.h"

namespace platform {

/// The touch, in window coordinates, that an event stands for. The mouse is one finger while its left button is down.
std::optional<engine::Touch> touchOf(const SDL_Event& event, engine::Size windowSize);

/// The engine's code for a key. Escape is the back key.
int keyCodeOf(const SDL_Keysym& key);

} // namespace platform
