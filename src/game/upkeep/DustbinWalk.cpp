// Last task: the cashier wheels the dustbin through the shop, and the garbage on the floor is dragged into it.

#include "game/upkeep/ShoppingScene.h"

namespace game {
namespace {

constexpr int kSectionOfGarbage[GarbageHand::kGarbageCount] = {1, 1, 2, 2, 2, 3, 3};
// This is left of AisleWalk's left limit of 91.24, so a backward walk from here does not move the
// girl and only asks the strip to scroll back.
constexpr Vec2 kGirlAtTheDoor{31.23938f, 200.18304f};
// From the door at 31.24, 28 steps of 20 bring the girl to 591.24; the next takes her to 611.24,
// past this limit, and the shop begins to scroll.
constexpr float kRightLimitX = 601.3801f;

// On the girl, and on her bin.
constexpr Vec2 kBin{340.42264f, 315.00006f};
constexpr Vec2 kBinMouth{384.64792f, 379};
constexpr Vec2 kAxle{125.7746f, 26.999985f};
constexpr Vec2 kSparkleOverBin{150, 300};

constexpr Vec2 kTossHeight{0, 100};

} // namespace

const GarbageHand::Homes ShoppingScene::garbageHomes{
    {{760, 35}, {1560, 40}, {360, 40}, {960, 30}, {1660, 40}, {360, 40}, {30, 80}}};

void ShoppingScene::buildDustbinWalk() {
    scatterGarbage();
    addGirlWithBin();
    // The walk ignores touches while its buttons are hidden, so it can be built now and stays idle
    // until showSaleGirl.
    walk.emplace(*this, *strip, static_cast<Walker&>(*this), kRightLimitX).showButtons(false);
    nextButton = NextButton::addTo(*this, SceneName::Recycling);
}

void ShoppingScene::scatterGarbage() {
    for (int n = 1; n <= GarbageHand::kGarbageCount; ++n) {
        Sprite& shelf = strip->shelf(kSectionOfGarbage[n - 1]);
        Sprite* item = addHiddenSprite(shelf, formatted("dustBin/%d.png", n), garbageHomes[n - 1], 3);
        // GarbageHand::sendHome reads the last digit of this name: "garbage3" gives '3' - '1' = 2,
        // the index of {360, 40}.
        item->setName(formatted("garbage%d", n));
        item->setTag(3);
        item->run(pulse(0.9f, 1.1f));
        garbageItems.push_back(keep(item));
    }
}

void ShoppingScene::addGirlWithBin() {
    assets().loadSheet("saleGirl/forDustbin/animation.plist");
    dustbinGirl = add(std::make_shared<Sprite>(assets().frame("g1.png")), 5);
    dustbinGirl->setPosition(kGirlAtTheDoor);
    dustbinGirl->hide();

    closedBin = addSprite(*dustbinGirl, "dustBin/bin1.png", kBin, -1);
    closedBinTyre = addSprite(*closedBin, "dustBin/tyre.png", kAxle, 1);
    starParticles = createStarParticels(*closedBin, kSparkleOverBin);
    openBin = addSprite(*dustbinGirl, "dustBin/bin2.png", kBin, -1);
    // Both bins stand in the same place, and dragGarbage swaps them by opacity.
    openBin->setOpacity(0);
    openBinTyre = addSprite(*openBin, "dustBin/tyre.png", kAxle, 1);
    binDropArea = addHiddenSprite(*dustbinGirl, "dustBin/tyre.png", kBinMouth, 1);
    binDropArea->setScale(2);
}

void ShoppingScene::showSaleGirl() {
    toolPanel->hide();
    dustbinGirl->show();
    walk->showButtons(true);
    for (const auto& item : garbageItems) item->show();
    strip->reset();
}

void ShoppingScene::startStriding(AisleWalk::Direction direction) {
    dustbinGirl->run(forever(animation("g%d.png", 6, 0.2)));
    // Both tyres roll, as the bin may open or close in the middle of a stride.
    const Action roll = direction == AisleWalk::Direction::Forward ? spin(1) : spin(0.7, -1);
    closedBinTyre->run(roll);
    openBinTyre->run(roll);
}

void ShoppingScene::stopStriding() {
    for (Sprite* part : {dustbinGirl, closedBinTyre, openBinTyre}) part->stopActions();
}

void ShoppingScene::pickGarbage(Vec2 point) {
    // The sound plays once for each item under the finger, though only the last of them is held.
    for (int hits = garbageHand.pick(garbageItems, point); hits > 0; --hits) {
        Sounds::play(Sounds::kPick);
        debugLog("exfruit touch....");
    }
}

void ShoppingScene::dragGarbage(Vec2 point) {
    const Sprite* item = garbageHand.drag(point);
    // Once a throw has begun, drag returns null, so further moves over the bin cannot start a
    // second one.
    if (!item || !binDropArea->covers(point)) return;
    openBin->run(sequence(fadeIn(0), delay(0.5), fadeOut(0)));
    closedBin->run(sequence(fadeOut(0), delay(0.5), fadeIn(0)));
    // An item let go at {400, 120} rises to {400, 220} and then drops to {400, 20}, in its shelf's
    // space.
    garbageHand.toss(item->position() + kTossHeight, item->position() - kTossHeight, [this] { removeGarbage(); });
}

void ShoppingScene::removeGarbage() {
    // land also frees the hand for the next piece, which pick refuses while a throw is under way.
    const auto item = garbageHand.land();
    starParticles->restart();
    DustBinItemsArray.push_back(item);
    // The item must leave this list before the check below, which shows the next button once the
    // list is empty.
    std::erase(garbageItems, item);
    debugLog("garbage array size :%zd", std::ssize(DustBinItemsArray));
    showNextButtonIfDone();
}

void ShoppingScene::showNextButtonIfDone() {
    if (!garbageItems.empty()) return;
    nextButton->show();
    debugLog("dust bin Array Size : %zd", std::ssize(DustBinItemsArray));
}

} // namespace game
