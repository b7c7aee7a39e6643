/*
 * Builds a walking customer from the first frame of the character's sheet, with the cart as two
 * child pictures. The tag set here later tells startWalking which frames to play.
 */
#include "game/checkout/CustomerSideView.h"

#include "game/checkout/CustomerCharacters.h"

namespace game {
namespace {

Frame standingFrame(int characterNo) {
    // Runs while the base class is being constructed, so the sheet is loaded before a frame is
    // asked of it.
    assets().loadSheet(formatted("customers/character%d/side/animation.plist", characterNo));
    return assets().frame(formatted(CustomerCharacters::of(characterNo).walkFrames, 1));
}

} // namespace

CustomerSideView::CustomerSideView(int characterNo, Vec2 cartPosition)
    : Sprite(standingFrame(characterNo)), cart1(addSprite(*this, "scene1/cart1.png", cartPosition, -1)) {
    setPosition(kEntrance);
    setTag(characterNo);
    setName(formatted("character%d", characterNo));
    cart1->setName("cart1");
    addSprite(*this, "scene1/cart.png", cartPosition, -1);
}

void CustomerSideView::startWalking(Seconds perFrame) {
    run(forever(animation(CustomerCharacters::of(tag()).walkFrames, CustomerCharacters::kWalkFrameCount, perFrame)));
}

} // namespace game
