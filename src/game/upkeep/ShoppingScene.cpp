/*
 * Builds the tasks of the shop up front and passes touches on to them. Flags say which tools may
 * be taken: touchBegan() offers the point to each tool, and pickUp() notes the grip in the tool's
 * tag. touchMoved() goes by that tag to choose the stage's drag method, and touchEnded() closes
 * the stages that end with a lifted finger. Control passes from task to task through the tool
 * panel, which setUp() arms with the first one.
 */
#include "game/upkeep/ShoppingScene.h"

namespace game {

bool ShoppingScene::setUp() {
    if (!openScreen(Banner::Show)) return false;
    // Comes before the stages are built, because they hang sprites on its shelves.
    strip.emplace(*this);
    buildHammerStage();
    buildWeldStage();
    buildSawStage();
    buildNailStage();
    buildPestStage();
    buildPumpStage();
    buildBugStage();
    addHitMarkers();
    strip->stockShelves();
    buildDustbinWalk();
    addHintHands();
    createStarParticels1();

    toolPanel = add(std::make_shared<ToolPanel>(), 10);
    toolPanel->arm(ToolPanel::hammerButton, [this] { startHammerStage(); });
    return true;
}

void ShoppingScene::addHitMarkers() {
    const auto addMarker = [this](Vec2 place) { return addHiddenSprite(*this, "repair scene/y.png", place, 5); };
    // These places serve until startSawStage() moves the first two markers to its patches.
    hitMarker1 = addMarker({190.986f, 272});
    hitMarker2 = addMarker({897.4647f, 177.99998f});
    hitMarker3 = addMarker({778.30994f, 283.99994f});
}

void ShoppingScene::addHintHands() {
    // Going through the addresses fills both members. The pulse already runs while a hand is
    // hidden, so pointAt() only has to place and show it.
    for (Sprite** hand : {&hintHand1, &hintHand2}) {
        *hand = addHiddenSprite(*this, "counterScene/hand.png", {}, 24);
        (*hand)->run(pulse(1.1f, 1));
    }
}

void ShoppingScene::createStarParticels1() {
    starParticles1 = createStarParticels(*this, {150, 300});
}

bool ShoppingScene::touchBegan(Vec2 point) {
    // The panel goes first, so a task started by this tap has set its flags before the same point
    // is offered to the tools.
    toolPanel->touchBegan(point);
    pickUp(hammer, hammerPickable, Held, point);
    pickUp(flame, flamePickable, Held, point);
    pickUpSaw(point);
    // The hammer and the spray bottle each serve two tasks. The different grip tells touchMoved()
    // which of them is meant.
    pickUp(hammer, nailHammerPickable, HeldForSecondTask, point);
    pickUp(sprayBottle, pestSprayActive, Held, point);
    tapPumpHandle(point);
    pickUp(sprayBottle, bugSprayActive, HeldForSecondTask, point);
    walk->touchBegan(point);
    pickGarbage(point);
    nextButton->touchBegan(point);
    return true;
}

void ShoppingScene::touchMoved(Vec2 point) {
    dragGarbage(point);
    if (hammer->tag() == Held) dragHammer(point);
    if (flame->tag() == Held) dragFlame(point);
    if (saw->tag() == Held) dragSaw(point);
    if (hammer->tag() == HeldForSecondTask) dragNailHammer(point);
    if (sprayBottle->tag() == Held) sprayPests(point);
    if (sprayBottle->tag() == HeldForSecondTask) sprayBugs(point);
}

void ShoppingScene::touchEnded(Vec2) {
    walk->touchEnded();
    showNextButtonIfDone();
    endPestStageIfClear();
    endBugStageIfClear();
    stopSawSound();
    garbageHand.release();
}

void ShoppingScene::pointAt(Sprite* hand, Vec2 place) {
    hand->setPosition(place);
    hand->show();
}

// The result tells pickUpSaw() whether to start its sound. A refused touch leaves the tag as it
// was.
bool ShoppingScene::pickUp(Sprite* tool, bool isPickable, Grip grip, Vec2 point) {
    if (!isPickable || !tool->isVisible() || !tool->covers(point)) return false;
    Sounds::play(Sounds::kClick);
    tool->setTag(grip);
    return true;
}

bool ShoppingScene::isTouching(const Sprite* tool, const Sprite* marker) {
    return tool->boundingBox().intersects(marker->boundingBox());
}

} // namespace game
