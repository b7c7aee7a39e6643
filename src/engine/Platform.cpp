#include "engine/Platform.h"

#include <random>

namespace engine {

std::time_t Platform::wallClock() const {
    return std::time(nullptr);
}

std::uint32_t Platform::randomSeed() const {
    return std::random_device()();
}

} // namespace engine
