// First task: the three posts of the fruit shelves lean, and are knocked straight. The two on the left half of the
// section can be done in either order; the third follows them.

#include "game/upkeep/ShoppingScene.h"

namespace game {
namespace {

constexpr int kSection = 1;

struct Board {
    float tilt;
    /// The end that is still fixed to the shelves.
    Vec2 anchor;
    Vec2 position;
};

constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kFoot{0.5f, 0};

/// Boards 1 and 2 are the halves of the first post, 3 is the second post, 4 and 5 are the halves of the third.
constexpr Board kBoards[] = {
    {10, kTop, {234.92964f, 472}}, {-10, kFoot, {233.53947f, 132}}, {-10, kTop, {835.9296f, 464}},
    {-10, kTop, {1686.26f, 468}},  {10, kFoot, {1686.2605f, 130}},
};

constexpr Vec2 kHammerAtFirst{627.0423f, 190};
constexpr Vec2 kHandAtTarget[] = {{241.69022f, 310}, {924.5071f, 209.99995f}, {794.36633f, 317.99994f}};
constexpr Vec2 kHammerAtTarget[] = {{153.80286f, 154}, {927.8874f, 102.000015f}, {806.1971f, 169.99998f}};

} // namespace

void ShoppingScene::buildHammerStage() {
    for (const Board& layout : kBoards) {
        const std::string picture = formatted("repair scene/s1/r%zu.png", boards.size() + 1);
        boards.push_back(addSprite(strip->shelf(kSection), picture, layout.position));
        boards.back()->setAnchor(layout.anchor);
        boards.back()->setRotation(layout.tilt);
    }
    hammer = addHiddenSprite(*this, "repair scene/s1/hammer.png", kHammerAtFirst, kToolZ);
    hammer->setAnchor({0, 0});
}

void ShoppingScene::startHammerStage() {
    hammer->show();
    hammerPickable = true;
    pointAt(hintHand1, kHandAtTarget[0]);
    pointAt(hintHand2, kHandAtTarget[1]);
}

void ShoppingScene::dragHammer(Vec2 point) {
    hammer->setPosition(point);
    const auto hits = [this](bool& pending, const Sprite* marker, Sprite* hand) {
        if (!pending || !isTouching(hammer, marker)) return false;
        pending = false;
        hand->hide();
        return true;
    };

    if (hits(hammerTarget1Pending, hitMarker1, hintHand1)) {
        swingHammer(kHammerAtTarget[0], false);
        straighten(1);
        straighten(2, [this] { onShelfBoardHammered(false); });
    } else if (hits(hammerTarget2Pending, hitMarker2, hintHand2)) {
        swingHammer(kHammerAtTarget[1], true);
        straighten(3, [this] { onShelfBoardHammered(true); });
    } else if (hits(hammerTarget3Pending, hitMarker3, hintHand2)) {
        swingHammer(kHammerAtTarget[2], true);
        straighten(4);
        straighten(5, [this] { onHammerStageDone(); });
    }
}

void ShoppingScene::swingHammer(Vec2 place, bool fromTheRight) {
    hammer->setTag(NotHeld);
    hammerPickable = false;
    hammer->setPosition(place);
    hammer->setRotation(0);
    hammer->setMirrored(fromTheRight);
    hammer->setAnchor({fromTheRight ? 1.f : 0.f, 0});

    const float side = fromTheRight ? 1 : -1;
    const Action blow = sequence(rotateTo(0.5, side * 90), rotateTo(1, side * 45), call(playHammerSound));
    hammer->run(sequence(blow, blow));
}

/// The board jolts with each of the two blows.
void ShoppingScene::straighten(int boardNo, std::function<void()> then) {
    const float halfTilt = kBoards[boardNo - 1].tilt / 2;
    board(boardNo)->run(sequence(delay(1.5), rotateTo(0, halfTilt), delay(1.5), rotateTo(0, 0), call(std::move(then))));
}

void ShoppingScene::playHammerSound() {
    Sounds::play(Sounds::kHammer);
}

void ShoppingScene::onShelfBoardHammered(bool pointAtThirdTarget) {
    hammerPickable = true;
    if (hammerTarget1Pending || hammerTarget2Pending) return;
    hammerTarget3Pending = true;
    strip->jump(kSection, View::RightHalf);
    if (pointAtThirdTarget) pointAt(hintHand2, kHandAtTarget[2]);
}

void ShoppingScene::onHammerStageDone() {
    hammer->hide();
    strip->jump(kSection, View::LeftHalf);
    toolPanel->arm(ToolPanel::weldButton, [this] { startWeldStage(); });
}

} // namespace game
