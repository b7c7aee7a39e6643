// Sixth task: two inflatable toys are pumped up, each with one tap on the pump's handle.

#include "game/shopping/ShopFittings.h"
#include "game/upkeep/ShoppingScene.h"

namespace game {
namespace {

using ShopFittings::kToySection;

constexpr Vec2 kPumpAtFirstToy{371.83096f, 146.00003f};
constexpr Vec2 kPumpAtSecondToy{596.6197f, 144.00002f};
constexpr Vec2 kHandAtFirstToy{512.11273f, 317.99994f};
constexpr Vec2 kHandAtSecondToy{735.2114f, 315.99994f};
// In the pump's own space, so the same stroke of 20 units still fits after the pump has moved to
// the second toy.
constexpr Vec2 kHandleUp{248.73239f, 183.99998f};
constexpr Vec2 kHandleDown{248.73239f, 163.99998f};
/// Time to admire a toy before the view moves on.
constexpr Seconds kPause = 1;

} // namespace

void ShoppingScene::buildPumpStage() {
    Sprite& shelf = strip->shelf(kToySection);
    pumpedProp1 = addHiddenSprite(shelf, ShopFittings::kInflatable, ShopFittings::kFirstInflatable, 1);
    pumpedProp2 = addHiddenSprite(shelf, ShopFittings::kInflatable, ShopFittings::kSecondInflatable, 1);
    // The toys hang on the shelf and move with it, but the pump belongs to the screen. That is why
    // onFirstPumpingDone() has to move it by hand.
    pump = addHiddenSprite(*this, "repair scene/s5/pump.png", kPumpAtFirstToy, kToolZ);
    pumpHandle = addSprite(*pump, "repair scene/s5/handlePump.png", kHandleUp, -1);
}

void ShoppingScene::startPumpStage() {
    pump->show();
    pumpHandleArmed = true;
    pointAt(hintHand2, kHandAtFirstToy);
}

// The handle is disarmed for as long as the strokes last, so further taps cannot start a second
// run or raise the count.
void ShoppingScene::tapPumpHandle(Vec2 point) {
    if (!pumpHandleArmed || !pumpHandle->covers(point)) return;
    hintHand2->hide();
    Sounds::play(Sounds::kClick);
    pumpHandleArmed = false;
    ++pumpTapCount;

    // One stroke takes a second and sounds at its lowest point. Three of them make 3 seconds and
    // three sounds before the toy appears.
    const Action stroke = sequence(moveTo(0.5, kHandleDown), call(playPumpSound), moveTo(0.5, kHandleUp));
    // The count was raised at the tap, so it reads 1 for the first toy and 2 for the second.
    const auto done = [this] { pumpTapCount == 1 ? onFirstPumpingDone() : onSecondPumpingDone(); };
    pumpHandle->run(sequence(stroke, stroke, stroke, call(done)));
}

void ShoppingScene::playPumpSound() {
    Sounds::play(Sounds::kPump);
}

void ShoppingScene::onFirstPumpingDone() {
    pumpedProp1->show();
    const auto moveOn = [this] {
        strip->jump(kToySection, View::RightHalf);
        pump->setPosition(kPumpAtSecondToy);
        enablePumpClick();
    };
    // The handle is armed again only after the pause, when the view and the pump are already in
    // place for the second toy.
    run(sequence(delay(kPause), call(moveOn)));
}

void ShoppingScene::enablePumpClick() {
    pumpHandleArmed = true;
    pointAt(hintHand2, kHandAtSecondToy);
}

void ShoppingScene::onSecondPumpingDone() {
    pumpedProp2->show();
    pump->hide();
    // The handle stays disarmed from here on, so the count ends at 2. The button is armed at once,
    // while the view moves on after the pause.
    toolPanel->arm(ToolPanel::sprayButton, [this] { startBugStage(); });
    const auto moveOn = [this] {
        strip->jump(kToySection, View::GoneToTheLeft);
        strip->jump(kToySection + 1, View::LeftHalf);
    };
    run(sequence(delay(kPause), call(moveOn)));
}

} // namespace game
