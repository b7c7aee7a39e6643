#pragma once

#include <array>
#include <random>

#include "support/Rig.h"

namespace support {

/// A five-year-old: up to three fingers at once, mostly on things that react, dragging, letting go, losing touches,
/// pressing the back key and leaving for another program. The same seed gives the same mischief.
class Masher {
public:
    Masher(Rig& rig, std::uint32_t seed) : rig(rig), random(seed) {}

    /// Ends with the game in the foreground and every finger gone, though not always by a proper lift.
    void burst(int events);

private:
    static constexpr int kFingers = 3;

    int below(int limit) { return int(random() % unsigned(limit)); }
    void mash();
    void useFinger(int finger);
    void enterRightPrice();
    Vec2 aim();
    Vec2 aimAtOneOf(const std::vector<Sprite*>& sprites);

    Rig& rig;
    std::mt19937 random;
    std::array<bool, kFingers> isDown{};
};

} // namespace support
