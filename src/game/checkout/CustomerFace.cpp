/*
 * Assembles a front view from separate pictures, all children of the face, and changes it by
 * showing one picture of a set or moving the lens. The constructor adds every body and mouth, then
 * showSecondPose and showLips leave one of each visible. A hidden sprite inside the bag marks the
 * point that bagOpening reports.
 */
#include "game/checkout/CustomerFace.h"

namespace game {
namespace {

constexpr int kBehind = -1;
constexpr int kInFront = 3;
constexpr Vec2 kCart{283.662f, -246.99994f};
constexpr Vec2 kBag{287.88733f, -165.99994f};
constexpr Vec2 kOpeningInBag{70, 220};

std::string pictureOf(int characterNo, const char* part) {
    return formatted("customers/character%d/front/%s.png", characterNo, part);
}

} // namespace

CustomerFace::CustomerFace(int characterNo, const CustomerCharacters::FaceLayout& layout)
    : Sprite(pictureOf(characterNo, "face")), lensRest(layout.lens) {
    // Must come before the first addPart, which reads the tag to build the picture path.
    setTag(characterNo);
    setPosition(kAtTheTill);

    body1 = addPart("body1", layout.body, kBehind);
    body2 = addPart("body2", layout.body, kBehind);
    addPart("eyeBall", layout.eyeBall, kBehind);
    lens = addPart("lense", layout.lens, kBehind, "lens");
    addPart("closeEyes", layout.closedEyes, kInFront)->run(blink(0, 0.5));
    lipsNormal = addPart("normal", layout.lips, kInFront, "lipsnormal");
    lipsSmile = addPart("smile", layout.smile, kInFront, "lipssmile");
    lipsSad = addPart("sad", layout.lips, kInFront, "lipssad");
    if (layout.glasses) addPart("glasses", *layout.glasses, kInFront);
    addCartWithBag();

    showSecondPose(false);
    showLips(Lips::Smile);
}

Sprite* CustomerFace::addPart(const char* part, Vec2 position, int z, const char* name) {
    Sprite* sprite = addSprite(*this, pictureOf(tag(), part), position, z);
    sprite->setName(name);
    return sprite;
}

// All parts share one z, so the order of adding puts the bag between the cart's back and its
// front.
void CustomerFace::addCartWithBag() {
    addSprite(*this, "scene1/cart1.png", kCart, kBehind)->setName("cart1");
    Sprite* shoppingBag = addSprite(*this, "counterScene/shoppingbag1.png", kBag, kBehind);
    shoppingBag->setName("shoppingbag");
    bagTarget = addHiddenSprite(*shoppingBag, "counterScene/y.png", kOpeningInBag, kBehind);
    bagTarget->setScale({4.5f, 3});
    addSprite(*this, "scene1/cart.png", kCart, kBehind);
}

void CustomerFace::showSecondPose(bool second) {
    body1->setVisible(!second);
    body2->setVisible(second);
}

void CustomerFace::showLips(Lips lips) {
    lipsNormal->setVisible(lips == Lips::Normal);
    lipsSmile->setVisible(lips == Lips::Smile);
    lipsSad->setVisible(lips == Lips::Sad);
}

// The step is relative to where the lens is now, so glances add up until restLens puts it back.
// From (72.8, 57) the lens moves to (73.8, 56).
void CustomerFace::glance() {
    lens->run(moveTo(0.5, lens->position() + Vec2{1, -1}));
}

} // namespace game
