/*
 * Takes the garbage gathered in ShoppingScene from a truck to three bins, and offers the way out
 * once none is left. The pieces are children of the truck and ride in with it. A touch picks one
 * up, and touchMoved() throws it as soon as the finger is over a bin's cover. The callback given
 * to the toss then moves the piece from the shared garbage list to fruitsArray. Between throw and
 * landing, the piece's tag holds the bin's number, counted from 1.
 */
#include "game/upkeep/RecyclingScene.h"

#include "game/upkeep/ShoppingScene.h"

namespace game {
namespace {

constexpr Vec2 kBinCovers[] = {{212.11267f, 481.99997f}, {491.83096f, 481.99997f}, {762.2535f, 481.99997f}};

/// A thrown item's flight to each bin, in the truck's space.
constexpr struct {
    Vec2 over;
    Vec2 into;
} binDropPaths[] = {
    {{252.57068f, 627.49994f}, {253.41574f, 543.49994f}},
    {{534.8243f, 627.49994f}, {534.8243f, 541.49994f}},
    {{805.24677f, 630.49994f}, {805.24677f, 539.49994f}},
};

constexpr Vec2 kBinFronts{480, 319};
// A cover opens by sliding down 52 units and shuts by coming back up.
constexpr float kCoverOpenY = 430;
constexpr float kCoverShutY = 482;

constexpr Vec2 kTruckOffScreen{-700, 250};
constexpr Vec2 kTruckParked{445.3518f, 250};
constexpr Vec2 kAxles[] = {{966.76056f, 45.000015f}, {719.1548f, 45.000015f}, {158.02817f, 45.000015f}};

constexpr GarbageHand::Homes truckGarbageSlots{{
    {111.444f, 215.49997f},
    {192.57068f, 217.5f},
    {253.41577f, 207.49998f},
    {304.12f, 211.5f},
    {337.92282f, 209.49998f},
    {385.2467f, 211.5f},
    {464.68338f, 257.49997f},
}};

// A reference and not a copy, so what removeGarbage() erases is gone from ShoppingScene's list
// too.
SpriteList& garbage = ShoppingScene::DustBinItemsArray;

} // namespace

RecyclingScene::RecyclingScene() : hand(truckGarbageSlots) {}

bool RecyclingScene::setUp() {
    if (!openScreen(Banner::Keep)) return false;
    addYard();
    driveTruckIn();
    // Needs the truck, which driveTruckIn() creates, because the pieces are hung on it.
    loadGarbage();
    nextButton = NextButton::addTo(*this, SceneName::ShopLevels);
    starParticles = createStarParticels(*this);
    return true;
}

void RecyclingScene::addYard() {
    addBackdrop("recyclingScene/bg.png");
    // At depth 4 the fronts lie before the covers at 3, so a cover that opens sinks behind them.
    // The truck at 5 passes before both.
    addSprite(*this, "recyclingScene/binLayerTop.png", kBinFronts, 4);
    for (const Vec2 place : kBinCovers) binCovers.push_back(addSprite(*this, "recyclingScene/binCover.png", place, 3));
}

void RecyclingScene::driveTruckIn() {
    truck = addSprite(*this, "recyclingScene/car.png", kTruckOffScreen, 5);
    // The tyres spin without end, so the call after the 6-second drive is what halts them.
    truck->run(sequence(moveTo(6, kTruckParked), call([this] { stopTruck(); })));
    for (const Vec2 axle : kAxles) {
        tyres.push_back(addSprite(*truck, "recyclingScene/tyre.png", axle, 1));
        tyres.back()->run(spin(1));
    }
    Sounds::play(Sounds::kTruck);
}

void RecyclingScene::stopTruck() {
    for (Sprite* tyre : tyres) tyre->stopActions();
}

void RecyclingScene::loadGarbage() {
    for (const auto& item : garbage) {
        truck->add(item, 5)->setRotation(0);
        hand.sendHome(*item);
    }
}

bool RecyclingScene::touchBegan(Vec2 point) {
    hand.pick(garbage, point);
    nextButton->touchBegan(point);
    return true;
}

void RecyclingScene::touchMoved(Vec2 point) {
    Sprite* item = hand.drag(point);
    if (!item) return;
    // The finger's place decides, not the piece's outline. The second cover has index 1 and so
    // becomes bin 2.
    const auto cover = std::ranges::find_if(binCovers, [&](const Sprite* lid) { return lid->covers(point); });
    if (cover != binCovers.end()) throwInto(int(cover - binCovers.begin()) + 1, *item);
}

void RecyclingScene::touchEnded(Vec2) {
    // This matters when the stage opens with no garbage: removeGarbage() never runs then, and the
    // first lifted finger brings up the button.
    showNextButtonIfDone();
    hand.release();
    debugLog("dustbinArray %zd", std::ssize(garbage));
    debugLog("dustbinArray %zd", std::ssize(fruitsArray));
}

// The bin must be 1 to 3, since it indexes both the covers and the drop paths after subtracting 1.
void RecyclingScene::throwInto(int bin, Sprite& item) {
    item.setTag(bin);
    Sprite* cover = binCovers[bin - 1];
    cover->run(sequence(moveTo(0.5, {cover->x(), kCoverOpenY}), moveTo(0.5, {cover->x(), kCoverShutY})));
    hand.toss(binDropPaths[bin - 1].over, binDropPaths[bin - 1].into, [this] { removeGarbage(); });
}

void RecyclingScene::removeGarbage() {
    // The local item keeps the piece at hand while it changes lists. It must leave the garbage
    // list before the check below, or the last piece would not bring up the button.
    const auto item = hand.land();
    starParticles->burstAt(binCovers[item->tag() - 1]->position() + Vec2{0, 50});
    fruitsArray.push_back(item);
    std::erase(garbage, item);
    showNextButtonIfDone();
}

void RecyclingScene::showNextButtonIfDone() {
    if (garbage.empty()) nextButton->show();
}

} // namespace game
