#pragma once

#include "game/common/SceneKit.h"

namespace game {

/// The player's grip on a piece of garbage, in the shop and at the recycling yard alike: it follows the finger, goes
/// home if it is let go, and is thrown into a bin, one piece at a time.
class GarbageHand {
public:
    static constexpr int kGarbageCount = 7;
    /// Where "garbage1" to "garbage7" lie, each in its parent's space.
    using Homes = std::array<Vec2, kGarbageCount>;

    explicit GarbageHand(const Homes& homes) : homes(homes) {}

    void sendHome(Sprite& item) const;
    /// Takes hold of the last shown item under the touch. Returns how many lay there.
    int pick(const SpriteList& items, Vec2 point);
    /// Moves the held item to the finger and returns it; none if no item follows the finger.
    Sprite* drag(Vec2 point);
    void release();

    /// The held item spins through two points of its parent's space.
    void toss(Vec2 over, Vec2 into, std::function<void()> onLanding);
    /// Ends the throw: takes the item out of the scene and returns it.
    std::shared_ptr<Sprite> land();

private:
    const Homes& homes;
    Sprite* draggedItem = nullptr;
    bool garbageInBin = false;
};

} // namespace game
