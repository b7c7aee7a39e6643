#pragma once

#include <cstdint>

#include "engine/Geometry.h"

namespace engine {

using FingerId = std::int64_t;

/// One thing that one finger does.
struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase = Phase::Began;
    FingerId finger = 0;
    Vec2 point;

    bool isLast() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

inline constexpr int kBackKey = 6;

} // namespace engine
