#pragma once

#include <cstdlib>

#include "engine/Engine.h"

namespace game {

/// Called before each new customer, whose draws then follow from the second in which the customer is made.
inline void reseedFromClock() {
    srand48(engine::Engine::current().platform.wallClock());
}

/// From `min` up to, but not including, `max`.
inline int randomBetween(int min, int max) {
    return int(lrand48() % (max - min)) + min;
}

} // namespace game
