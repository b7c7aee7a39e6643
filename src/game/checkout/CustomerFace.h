#pragma once

#include "game/checkout/CustomerCharacters.h"
#include "game/common/SceneKit.h"

namespace game {

/// A customer seen from the front at the till: a face with a body, blinking eyes and changing lips, and beside it the
/// cart with the bag that takes the items. Its tag is the character number.
class CustomerFace : public Sprite {
public:
    enum class Lips { Normal, Smile, Sad };

    static constexpr Vec2 kAtTheTill{351.69012f, 427.99997f};

    CustomerFace(int characterNo, const CustomerCharacters::FaceLayout& layout);

    void showSecondPose(bool second);
    void showLips(Lips lips);
    /// The eyes turn towards the item that is being picked up.
    void glance();
    void restLens() { lens->setPosition(lensRest); }
    /// The point of the screen that an item has to cover to go into the bag.
    Vec2 bagOpening() const { return bagTarget->worldPosition(); }

private:
    Sprite* addPart(const char* part, Vec2 position, int z, const char* name = "");
    void addCartWithBag();

    Sprite* body1;
    Sprite* body2;
    Sprite* lens;
    Sprite* lipsNormal;
    Sprite* lipsSmile;
    Sprite* lipsSad;
    Sprite* bagTarget;
    Vec2 lensRest;
};

} // namespace game
