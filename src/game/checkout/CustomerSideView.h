#pragma once

#include "game/common/SceneKit.h"

namespace game {

/// A customer seen from the side, pushing a cart. Its tag is the character number.
class CustomerSideView : public Sprite {
public:
    static constexpr Vec2 kEntrance{91.23938f, 200.18304f};

    CustomerSideView(int characterNo, Vec2 cartPosition);

    /// The back of the cart. What is added to it lies behind the cart's see-through front.
    Sprite& cart() const { return *cart1; }
    /// Moves the legs until the actions are stopped.
    void startWalking(Seconds perFrame = 0.2);

private:
    Sprite* cart1;
};

} // namespace game
