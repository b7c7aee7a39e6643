/*
 * Supplies the default wall clock and random seed from the system, with a fallback for when the
 * random device throws.
 */
#include "engine/Platform.h"

#include <unistd.h>

#include <chrono>
#include <random>

namespace engine {

std::uint32_t freshSeed() {
    try {
        return std::random_device()();
    } catch (const std::exception&) {
        const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        // The cast keeps the low bits, which change fastest.
        return std::uint32_t(ticks) ^ std::uint32_t(::getpid());
    }
}

std::time_t Platform::wallClock() const {
    return std::time(nullptr);
}

std::uint32_t Platform::randomSeed() const {
    return freshSeed();
}

} // namespace engine
