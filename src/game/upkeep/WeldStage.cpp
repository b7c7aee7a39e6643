// Second task: the straightened posts are welded, in the same order as they were hammered.

#include "game/shopping/ShopFittings.h"
#include "game/upkeep/ShoppingScene.h"

namespace game {
namespace {

constexpr int kSection = 1;
constexpr Vec2 kGasBottle{123.38034f, 132.00002f};
constexpr Vec2 kFlameAtRest{223.0986f, 242.00002f};
// In the order of the weld targets. The third place applies after the jump to the right half.
constexpr Vec2 kHandAtTarget[] = {{267.0423f, 322}, {897.46484f, 323.99994f}, {777.46484f, 325.99994f}};
constexpr Seconds kCooling = 4;

} // namespace

void ShoppingScene::buildWeldStage() {
    weldingTorch = addHiddenSprite(*this, "repair scene/s1/welding.png", kGasBottle, kToolZ);
    flame = addHiddenSprite(*this, "repair scene/s1/fire.png", kFlameAtRest, kToolZ);
    // Places the flame's reference point nine tenths along its height, so dragFlame() puts that
    // point under the finger and not the middle of the picture.
    flame->setAnchor({0.5f, 0.9f});
}

void ShoppingScene::startWeldStage() {
    weldingTorch->show();
    flame->show();
    flamePickable = true;
    pointAt(hintHand1, kHandAtTarget[0]);
    pointAt(hintHand2, kHandAtTarget[1]);
}

void ShoppingScene::dragFlame(Vec2 point) {
    flame->setPosition(point);
    // Here the flame has to cover the board's own position, while the tests with covers(point) ask
    // whether the finger is on the board.
    const auto reachesFixedEnd = [this](int boardNo) { return flame->covers(board(boardNo)->worldPosition()); };

    if (weldTarget1Pending && board(2)->covers(point)) {
        weld(weldTarget1Pending, hintHand1);
        joinHalves(board(1), board(2));
        moveOnAfterFirstWelds();
    }
    // The hand points at the middle of this post, so the middle has to count as well as its top.
    if (weldTarget2Pending && (reachesFixedEnd(3) || board(3)->covers(point))) {
        weld(weldTarget2Pending, hintHand2);
        moveOnAfterFirstWelds();
    }
    if (weldTarget3Pending && reachesFixedEnd(5)) {
        weld(weldTarget3Pending, hintHand2);
        joinHalves(board(5), board(4));
    }
}

void ShoppingScene::weld(bool& pending, Sprite* hand) {
    Sounds::play(Sounds::kWeld);
    // The reference clears the caller's member, which moveOnAfterFirstWelds() reads right
    // afterwards.
    pending = false;
    hand->hide();
}

// Both boards wait the same 4 seconds. Then one vanishes at once and the other takes the picture
// of the whole post, so the two halves seem to become one.
void ShoppingScene::joinHalves(Sprite* kept, Sprite* absorbed) {
    absorbed->run(sequence(delay(kCooling), fadeOut(0)));
    kept->run(sequence(delay(kCooling), call([this, kept] { onBoardWelded(kept); })));
}

void ShoppingScene::moveOnAfterFirstWelds() {
    // Called after either of the first two welds, which may come in any order. If the second
    // target is welded first, the first is still pending and the view stays.
    if (weldTarget1Pending || weldTarget2Pending) return;
    strip->jump(kSection, View::RightHalf);
    pointAt(hintHand2, kHandAtTarget[2]);
}

void ShoppingScene::onBoardWelded(Sprite* weldedBoard) {
    // Only boards 1 and 5 get here, as those that joinHalves() keeps. The left post just changes
    // its picture, while the right one also ends the stage.
    if (weldedBoard == board(1)) return weldedBoard->setPicture(ShopFittings::kMendedLeftPost);

    weldedBoard->setPicture(ShopFittings::kMendedRightPost);
    weldedBoard->setPosition(weldedBoard->position() + Vec2{-1, -4});
    // This runs when the cooling is over, so the tools stay in view for 4 seconds after the last
    // weld.
    flame->hide();
    weldingTorch->hide();
    strip->jump(kSection, View::GoneToTheLeft);
    strip->jump(kSection + 1, View::LeftHalf);
    toolPanel->arm(ToolPanel::sawButton, [this] { startSawStage(); });
}

} // namespace game
