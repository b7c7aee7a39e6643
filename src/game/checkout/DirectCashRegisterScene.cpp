/*
 * Feeds the till with random customers until the level's number has been served. createCustomer
 * picks a character, loads the belt and starts the walk; at the till the side view gives way to a
 * front face and the sale begins. After the sale, saleClosed sends the same side view out and
 * schedules the next customer or the win.
 */
#include "game/checkout/DirectCashRegisterScene.h"

#include "game/checkout/ItemCatalogue.h"
#include "game/checkout/ItemSprite.h"
#include "game/checkout/RandomDraw.h"

namespace game {
namespace {

constexpr CounterStyle kStyle{
    .cashierY = 420.00003f,
    .hintPopUpZ = 9,
    .overTheBag = {570.2818f, 370.99997f},
    .inTheBag = {570.2818f, 327.99997f},
    .noteFlight = 1,
    .minusKeySounds = true,
    .handJumpsToHint = true,
};

constexpr int kItemsOnSale = 90;
constexpr int kFewestItems = 2;
constexpr int kMostItems = 6;
constexpr int kWalkerZ = 10;
constexpr Vec2 kBagInCart{200, 210};

} // namespace

DirectCashRegisterScene::DirectCashRegisterScene() : SceneSkeleton(directMode, kStyle, customerTimeLeft) {}

bool DirectCashRegisterScene::setUp() {
    // The counter lives in directMode and outlasts the scene, so each level has to reset it.
    servedCustomer = 0;
    if (!openCounter()) return false;
    levelTimer.emplace(*this, *topBar, mode);
    saveTimeWindow.emplace(*this, *topBar, *levelTimer, mode);
    buildCatalogue();
    add(createCustomer(), kWalkerZ);
    return true;
}

bool DirectCashRegisterScene::touchBegan(Vec2 point) {
    dropDown->touchBegan(point);
    saveTimeWindow->touchBegan(point);
    // Tested after the window has handled the touch, so the counter follows the state that this
    // touch leaves behind.
    if (saveTimeWindow->isPlayActive()) touchCounter(point);
    return true;
}

void DirectCashRegisterScene::buildCatalogue() {
    for (int number = 1; number <= kItemsOnSale; ++number) {
        Sprite& item = *catalogueItems.emplace_back(std::make_shared<Sprite>(ItemCatalogue::counterPicture(number)));
        item.setTag(number);
        nameByPrice(item);
    }
}

std::shared_ptr<CustomerSideView> DirectCashRegisterScene::createCustomer() {
    reseedFromClock();
    // The upper bound is excluded: 1 to 6 gives characters 1 to 5, the range that
    // CustomerCharacters::of accepts.
    const int characterNo = randomBetween(1, CustomerCharacters::kCount + 1);
    const auto customer = std::make_shared<CustomerSideView>(characterNo, CustomerCharacters::of(characterNo).cart);
    addSprite(customer->cart(), "counterScene/shoppingbag1.png", kBagInCart, 1);
    // Only a plain pointer is kept; the caller must add the returned sprite to the scene.
    // moveCustomer needs it set.
    customerSprite = customer.get();
    moveCustomer();

    SpriteList items(randomBetween(kFewestItems, kMostItems + 1));
    for (auto& item : items) {
        const Sprite& chosen = *randomElement(catalogueItems);
        // A copy, because the same item may be drawn twice and the catalogue must stay whole for
        // later customers.
        item = copyOfItem(chosen, chosen.picturePath());
    }
    belt->load(std::move(items));
    return customer;
}

void DirectCashRegisterScene::moveCustomer() {
    customerSprite->run(sequence(moveTo(2, kSideViewAtTheTill), call([this] { createCustomersFrontFace(); })));
    customerSprite->startWalking(0.1);
}

void DirectCashRegisterScene::createCustomersFrontFace() {
    // Hidden, not removed, since saleClosed needs this side view again for the way out.
    customerSprite->hide();
    const int characterNo = customerSprite->tag();
    const CustomerCharacters::Character& character = CustomerCharacters::of(characterNo);
    CustomerFace& face = *add(std::make_shared<CustomerFace>(characterNo, character.face), 3);
    showCustomerDemands(face);
    patience.setCustomerTime(face, face.size().width / 2, character.barX);
    startFaceIdles();
}

void DirectCashRegisterScene::saleClosed() {
    coinReward->createCoins();
    setServedCustomer();
    seeCustomerOff(*customerSprite, 0);
    // The customer just served is already counted: with three in the level, the third gives 3 < 3
    // and ends it. The next one enters after 4 s, while the last is still on the 5 s walk out.
    if (servedCustomer < mode.levelInfo->getNumOfCustomer()) {
        run(sequence(delay(4), call([this] { callNextCustomer(); })));
    } else {
        endLevelSoon();
    }
}

void DirectCashRegisterScene::setServedCustomer() {
    ++servedCustomer;
    topBar->refresh();
}

void DirectCashRegisterScene::callNextCustomer() {
    add(createCustomer(), kWalkerZ);
    clearForNextCustomer();
}

} // namespace game
