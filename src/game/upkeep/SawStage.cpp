// Third task: two broken patches in the bakery are sawn out. Every move of the saw on a patch draws its cut further.

#include <utility>

#include "game/upkeep/ShoppingScene.h"

namespace game {
namespace {

constexpr int kSection = 2;
constexpr int kCutPerMove = 5;
// At 5 per move from 0, a cut takes 50 moves on the patch. The total has to stay a multiple of the
// step, because cutsThrough() tests for equality: steps of 4 would pass from 248 to 252.
constexpr int kCutComplete = 250;

struct Patch {
    // On the shelf.
    Vec2 damage;
    Vec2 cutLine;
    // On the screen, while the patch is in view.
    Vec2 marker;
    Vec2 hand;
};

// The first patch has nearly the same x on the shelf and on the screen, 639 and 642. The second
// lies at 1314 on the shelf but at 348 on the screen, as it is reached after the jump to the right
// half.
constexpr Patch kFirstPatch{{638.87335f, 202}, {643.9438f, 202}, {642.25354f, 206}, {669.2959f, 247.99994f}};
constexpr Patch kSecondPatch{
    {1314.3663f, 303.99997f}, {1314.3663f, 303.99997f}, {348.169f, 305.99997f}, {387.0423f, 349.99994f}};

} // namespace

void ShoppingScene::buildSawStage() {
    Sprite& shelf = strip->shelf(kSection);
    addSprite(shelf, "repair scene/s2/damage.png", kFirstPatch.damage, 1);
    addSprite(shelf, "repair scene/s2/damage2.png", kSecondPatch.damage, 1);
    cutLine1 = addSprite(shelf, "repair scene/s2/outline.png", kFirstPatch.cutLine, 1);
    cutLine2 = addSprite(shelf, "repair scene/s2/outline2.png", kSecondPatch.cutLine, 1);
    cutLine1->setOpacity(0);
    cutLine2->setOpacity(0);
    saw = addHiddenSprite(*this, "repair scene/s2/saw.png", visibleSize.centre(), kToolZ);
}

void ShoppingScene::startSawStage() {
    saw->show();
    sawPickable = sawCut1Pending = true;
    // The markers are moved only now, since setUp() creates them after buildSawStage() has run.
    hitMarker1->setPosition(kFirstPatch.marker);
    hitMarker2->setPosition(kSecondPatch.marker);
    pointAtPatch(1);
}

void ShoppingScene::pointAtPatch(int patchNo) {
    pointAt(hintHand2, (patchNo == 1 ? kFirstPatch : kSecondPatch).hand);
}

void ShoppingScene::pickUpSaw(Vec2 point) {
    if (!pickUp(saw, sawPickable, Held, point)) return;
    stopSawSound(); // Once its id is lost, an earlier loop could never be stopped.
    sawSoundId = audio().loopEffect(Sounds::kSaw);
}

void ShoppingScene::stopSawSound() {
    // An id of 0 means that no loop is running. The exchange resets it, so repeated calls from a
    // lifted finger, the last cut or the destructor do no harm.
    if (sawSoundId != 0) audio().stopEffect(std::exchange(sawSoundId, 0));
}

void ShoppingScene::dragSaw(Vec2 point) {
    saw->setPosition(point);
    // The flags are read one after the other, so the move that completes the first cut also tests
    // the second patch.
    if (sawCut1Pending && cutsThrough(hitMarker1, cutLine1)) onFirstCutDone();
    if (sawCut2Pending && cutsThrough(hitMarker2, cutLine2)) onSecondCutDone();
}

// More than a test: each call that finds contact hides the hand and darkens the line by one step.
// It returns true on the move that reaches the full value.
bool ShoppingScene::cutsThrough(const Sprite* marker, Sprite* cutLine) {
    if (!isTouching(saw, marker)) return false;
    hintHand2->hide();
    cutLine->setOpacity(cutLine->opacity() + kCutPerMove);
    return cutLine->opacity() == kCutComplete;
}

void ShoppingScene::onFirstCutDone() {
    sawCut1Pending = false;
    sawCut2Pending = true;
    // The saw keeps its grip through the jump, so the player can go on to the second patch without
    // lifting the finger.
    strip->jump(kSection, View::RightHalf);
    pointAtPatch(2);
}

void ShoppingScene::onSecondCutDone() {
    sawCut2Pending = sawPickable = false;
    // Without this, touchMoved() would go on dragging the hidden saw while the finger is still
    // down.
    saw->setTag(NotHeld);
    saw->hide();
    stopSawSound();
    strip->jump(kSection, View::LeftHalf);
    toolPanel->arm(ToolPanel::hammerButton, [this] { startNailStage(); });
}

} // namespace game
