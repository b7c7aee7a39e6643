// Fifth task: four pests crawl under the sweets, three on the left half of the section and one on the right.

#include "game/shopping/ShopFittings.h"
#include "game/upkeep/ShoppingScene.h"

namespace game {
namespace {

// The section that pests crawl in. Both gnawed spots lie on its shelf, while the nozzle's spot is
// relative to the bottle and the hand's spots are on the screen.
constexpr int kSection = 3;
constexpr Vec2 kFirstGnawedSpot{493.52127f, 129.99994f};
constexpr Vec2 kSecondGnawedSpot{1264.5072f, 126};
constexpr Vec2 kMistAtNozzle{194.64786f, 126};
constexpr Vec2 kHandAtFirstPest{545.9155f, 163.99997f};
constexpr Vec2 kHandAtLastPest{343.09863f, 173.99997f};

/// To and fro past the gnawed spot.
void scurry(Sprite& pest) {
    constexpr Vec2 kRight{518.87317f, 132}, kMiddle{493.52106f, 108.00003f}, kLeft{422.53513f, 136.00003f};
    // A leg is one second of travel followed by a half-second turn on the spot.
    const auto leg = [](Vec2 to, float heading) { return sequence(moveTo(1, to), rotateTo(0.5, heading)); };
    pest.setPosition(kRight);
    // Four legs of 1.5 seconds make a 6-second round. It ends at kRight, where the pest was put,
    // so the repeat begins without a leap.
    pest.run(forever(sequence(leg(kMiddle, 90), leg(kLeft, -90), leg(kMiddle, -180), leg(kRight, 0))));
}

/// Out along one lane, and back along a lower one.
void patrol(Sprite& pest, Vec2 start, Vec2 turningPoint, float returnLaneY) {
    // A start at x 224 and a turning point at x 388 give 0 on the way out and 180 on the way back.
    // From x 747 to x 515 it is the other way round.
    const float outward = turningPoint.x > start.x ? 0 : 180;
    pest.setPosition(start);
    pest.setRotation(outward);
    // The steps of zero length turn the pest and switch its lane at once, at both ends. The last
    // one must restore the start, or the next round would set off from the lower lane.
    pest.run(
        forever(sequence(moveTo(5, turningPoint), rotateTo(0, 180 - outward), moveTo(0, {turningPoint.x, returnLaneY}),
                         moveTo(5, {start.x, returnLaneY}), rotateTo(0, outward), moveTo(0, start))));
}

/// Into its hole and out again.
void lurk(Sprite& pest) {
    pest.setPosition({1265.352f, 124.00003f});
    pest.run(forever(sequence(scaleTo(1, 0.5f), delay(1), scaleTo(1, 1), delay(2))));
}

} // namespace

void ShoppingScene::buildPestStage() {
    Sprite& shelf = strip->shelf(kSection);
    addSprite(shelf, "repair scene/s3/damage.png", kFirstGnawedSpot, 1);
    addSprite(shelf, "repair scene/s3/damage2.png", kSecondGnawedSpot, 1);
    // These positions in the list hold only while the stage is being built, because sprayOneOf()
    // erases each pest that is hit.
    for (int n = 1; n <= 4; ++n) pests.push_back(addSprite(shelf, formatted("repair scene/s3/%d.png", n), {}, 1));
    scurry(*pests[0]);
    patrol(*pests[1], {224.78879f, 170.00002f}, {388.73242f, 156}, 108.000015f);
    patrol(*pests[2], {747.0423f, 159.99997f}, {515.49304f, 159.99997f}, 106);
    lurk(*pests[3]);

    sprayBottle = addHiddenSprite(*this, "repair scene/s3/spry-bottle.png", visibleSize.centre(), kToolZ);
    sprayMist = addSprite(*sprayBottle, "repair scene/s3/spry.png", kMistAtNozzle, 5);
    // The mist is a child of the bottle and moves with it. It stays transparent until a hit makes
    // it flash.
    sprayMist->setOpacity(0);
}

void ShoppingScene::startPestStage() {
    sprayBottle->show();
    pestSprayActive = true;
    pointAt(hintHand2, kHandAtFirstPest);
}

void ShoppingScene::sprayPests(Vec2 point) {
    if (sprayOneOf(pests, point)) hintHand2->hide();
    // The count is taken after the hit, so the third hit brings the right half into view within
    // the same move. With none left, the return keeps the hand hidden.
    if (pests.size() != 1) return;
    pointAt(hintHand2, kHandAtLastPest);
    strip->jump(kSection, View::RightHalf);
}

/// Moves the bottle, and sprays the first of the vermin that it reaches, if any.
bool ShoppingScene::sprayOneOf(std::vector<Sprite*>& vermin, Vec2 point) {
    // The bottle has to move first, because the search below tests what it covers at its new
    // place. World positions are used since the vermin hang on a shelf and the bottle on the
    // screen.
    sprayBottle->setPosition(point);
    const auto hit =
        std::ranges::find_if(vermin, [&](Sprite* one) { return sprayBottle->covers(one->worldPosition()); });
    if (hit == vermin.end()) return false;

    Sounds::play(Sounds::kSpray);
    // The zero-length fade makes the mist opaque at once, and it then vanishes over half a second.
    sprayMist->run(sequence(fadeIn(0), fadeOut(0.5)));
    (*hit)->stopActions();
    (*hit)->run(scaleTo(0.5, 0));
    // Once off the list, the sprite cannot be hit again while it shrinks. The iterator is invalid
    // from here on, so its last use has to come before.
    vermin.erase(hit);
    return true;
}

// Runs whenever a finger lifts, so the stage closes at the end of the touch and not at the last
// hit. Clearing the flag lets this happen only once.
void ShoppingScene::endPestStageIfClear() {
    if (!pestSprayActive || !pests.empty()) return;
    pestSprayActive = false;
    sprayBottle->hide();
    strip->jump(kSection, View::GoneToTheLeft);
    strip->jump(ShopFittings::kToySection, View::LeftHalf);
    toolPanel->arm(ToolPanel::pumpButton, [this] { startPumpStage(); });
}

} // namespace game
