/*
 * Runs the shopping stage, one customer after another. A touch lifts a copy of a shelf item, and
 * dragging it over the cart compares its number with the list icons still showing. A match hides
 * the icon, draws the item in the cart and lowers remainingDemands. The touch that ends with none
 * remaining sends the customer off the screen, and hideCustomer then brings in the next one or,
 * after the last, cuts to the checkout. Finished lists and customers are collected in static
 * members.
 */
#include "game/shopping/CustomerShoppingScene.h"

#include "game/checkout/ItemSprite.h"
#include "game/checkout/RandomDraw.h"
#include "game/shopping/ShopFittings.h"

namespace game {
namespace {

constexpr float kDropDownY = 518.4514f;
constexpr float kRightLimitX = 551.3801f;
constexpr float kOutOfTheShopX = 1500;
constexpr int kCustomerZ = 10;

/// By character number. The fifth character never shops in the aisles.
constexpr Vec2 kCartOfCharacter[] = {
    {407.18314f, 183.99997f}, {406.3381f, 180.00002f}, {414.7888f, 178.99998f}, {402.1127f, 186.00003f}};
constexpr float kBarMiddleX = 150;
constexpr float kBarLeftEndX = 66.33801f;

constexpr Vec2 kListGrid{46.338013f, 267.00006f};
constexpr float kListEntryY[] = {457, 374, 291, 208, 125};
constexpr int kShortestList = 2;

/// By the number of items that are still to come after this one.
constexpr float kPlaceInCartX[] = {160, 150, 180, 210, 240};
constexpr float kPlaceInCartY = 200;

} // namespace

bool CustomerShoppingScene::setUp() {
    if (!openScreen(Banner::Hide)) return false;
    resetHandOff();
    buildShop();
    addControls();
    setItemsArrayItemsName();
    settingShuffleOrderArray();
    // createCustomer draws the list from demandPool and hangs it on listGrid, so both must exist
    // by now.
    add(createCustomer(), kCustomerZ);
    Sounds::play(Sounds::kLevelStart);
    starParticles = createStarParticels(*this);
    return true;
}

// These members are static, so a second visit would otherwise start with the former customers
// still in the lists. servedCustomer is a reference into shopMode, and is set back there too.
void CustomerShoppingScene::resetHandOff() {
    customersArray.clear();
    allCustomersGridArray.clear();
    servedCustomer = 0;
    totalCustomer = shopMode.levelInfo->getNumOfCustomer();
}

void CustomerShoppingScene::buildShop() {
    Sprite* sky = addSprite(*this, "scene1/sky.png", {});
    sky->setPosition({sky->size().width / 2, visibleSize.height - sky->size().height / 2});
    strip.emplace(*this);
    ShopFittings::addInGoodOrder(*strip);
    shelfItems = strip->stockShelves();
    picker.emplace(*this, shelfItems);
}

void CustomerShoppingScene::addControls() {
    dropDown.emplace(*this, Vec2{0, kDropDownY}, 10).moveToRightEdge();
    // Walker is a private base, so the conversion has to be made here: inside emplace it would not
    // be accessible.
    walk.emplace(*this, *strip, static_cast<Walker&>(*this), kRightLimitX);
    topBar = TopBar::addTo(*this, shopMode);
    levelTimer.emplace(*this, *topBar, shopMode);
    saveTimeWindow.emplace(*this, *topBar, *levelTimer, shopMode);
    listGrid = addSprite(*this, "demands/grid.png", kListGrid, 11);
}

void CustomerShoppingScene::setItemsArrayItemsName() {
    for (const auto& item : shelfItems) nameByPrice(*item);
}

void CustomerShoppingScene::settingShuffleOrderArray() {
    for (const auto& item : shelfItems) demandPool.push_back(copyOfItem(*item, ItemCatalogue::listIcon(item->tag())));
}

// Touches

bool CustomerShoppingScene::touchBegan(Vec2 point) {
    dropDown->touchBegan(point);
    saveTimeWindow->touchBegan(point);
    if (saveTimeWindow->isPlayActive()) {
        walk->touchBegan(point);
        picker->pick(point);
    }
    return true;
}

void CustomerShoppingScene::touchMoved(Vec2 point) {
    const Sprite* carried = picker->drag(point);
    if (carried && customerSprite->cart().covers(point)) offerToCart(carried->tag());
}

void CustomerShoppingScene::touchEnded(Vec2) {
    picker->drop();
    // This has to come before sendCustomerOut: stopStriding stops the customer's actions, and
    // would end the walk out of the shop as well.
    walk->touchEnded();
    // An empty optional is not equal to 0, so once sendCustomerOut has reset the count, later
    // touches do not send the same customer out again.
    if (remainingDemands == 0) sendCustomerOut();
}

// One customer, step by step

std::shared_ptr<CustomerSideView> CustomerShoppingScene::createCustomer() {
    reseedFromClock();
    customerNo = randomBetween(1, std::size(kCartOfCharacter) + 1);
    const auto customer = std::make_shared<CustomerSideView>(customerNo, kCartOfCharacter[customerNo - 1]);
    customerSprite = customer.get();
    drawUpShoppingList();
    customersArray.push_back(customer);
    debugLog("Customer Tag :%d", customer->tag());
    patience.setCustomerTime(*customer, kBarMiddleX, kBarLeftEndX);
    return customer;
}

void CustomerShoppingScene::drawUpShoppingList() {
    // The upper bound is left out, so a list has 2 to 5 entries. An item can be drawn twice; each
    // entry is its own copy, so that one can be hidden while the other stays.
    remainingDemands = randomBetween(kShortestList, std::size(kListEntryY) + 1);
    demandList.clear();
    for (int i = 0; i < remainingDemands; ++i) {
        const Sprite& icon = *demandPool[randomBetween(0, int(demandPool.size()))];
        demandList.push_back(copyOfItem(icon, icon.picturePath()));
        listGrid->add(demandList.back())->setPosition({listGrid->size().width / 2, kListEntryY[i]});
    }
}

void CustomerShoppingScene::offerToCart(int itemNumber) {
    debugLog("colliding.....");
    const auto isWanted = [&](const auto& entry) { return entry->isVisible() && entry->tag() == itemNumber; };
    const auto entry = std::ranges::find_if(demandList, isWanted);
    if (entry == demandList.end()) return;

    Sounds::play(Sounds::kCart);
    (*entry)->hide();
    createItemsInCart(itemNumber);
    // touchMoved offers the item again with each move over the cart. If the list names it twice, a
    // copy still in hand would fill the second entry too.
    picker->drop();
}

void CustomerShoppingScene::createItemsInCart(int itemNumber) {
    // Counts the item off and picks its place in one step: with five entries the first item takes
    // index 4, x 240, and the last takes index 0, x 160.
    const Vec2 place{kPlaceInCartX[--*remainingDemands], kPlaceInCartY};
    const Sprite* item = addSprite(customerSprite->cart(), ItemCatalogue::shelfPicture(itemNumber), place);
    Sounds::play(Sounds::kSparkle);
    starParticles->burstAt(item->toWorld().apply(place - Vec2{100, 100}));
}

void CustomerShoppingScene::sendCustomerOut() {
    remainingDemands.reset();
    allCustomersGridArray.push_back(demandList);
    setServedCustomer();
    // Hidden buttons take no touches, so no new walk can begin whose end would stop the customer
    // on the way out.
    walk->showButtons(false);
    customerSprite->startWalking();
    customerSprite->run(sequence(moveTo(1, {kOutOfTheShopX, customerSprite->y()}), call([this] { hideCustomer(); })));
}

void CustomerShoppingScene::setServedCustomer() {
    Sounds::play(Sounds::kServed);
    ++servedCustomer;
    topBar->refresh();
}

void CustomerShoppingScene::hideCustomer() {
    // The clock or the home button was quicker: nobody else comes, and nobody goes on to the till.
    if (SceneChange::isUnderWay()) return;

    if (servedCustomer < totalCustomer) {
        walk->showButtons(true);
        strip->reset();
        add(createCustomer(), kCustomerZ);
    } else {
        levelTimer->stopTicking();
        SceneChange::cutTo(SceneName::ShopCheckout);
        debugLog("level completed...");
    }
}

} // namespace game
