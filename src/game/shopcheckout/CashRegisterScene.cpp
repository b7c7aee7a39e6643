/*
 * Serves the customers handed over by the aisles, one after another. Their side views and item
 * icons come from two static lists of CustomerShoppingScene, matched by index with the faces built
 * here; customerIndex marks the one being served. saleClosed sends that customer off and either
 * moves the queue up or ends the level, and levelWon empties the lists. They must hold at least
 * one customer when setUp runs.
 */
#include "game/shopcheckout/CashRegisterScene.h"

#include "game/checkout/ItemCatalogue.h"
#include "game/checkout/ItemSprite.h"
#include "game/shopping/CustomerShoppingScene.h"

namespace game {
namespace {

using Aisles = CustomerShoppingScene;

constexpr CounterStyle kStyle{
    .cashierY = 360.00003f,
    .hintPopUpZ = 24,
    .overTheBag = {563.6619f, 376.99997f},
    .inTheBag = {563.6619f, 323.99997f},
    .noteFlight = 0.8,
    .minusKeySounds = false,
    .handJumpsToHint = false,
};

constexpr Vec2 kFirstInQueue{350, 427.99997f};
constexpr Vec2 kSecondInQueue{300, 427.99997f};
constexpr int kWaitingZ = 3;
constexpr int kServedZ = 4;
constexpr Vec2 kUsedListIcons{600, 280};

/// At this till character 2 carries her eyes, and her glasses, a little higher.
CustomerCharacters::FaceLayout faceLayoutOf(int characterNo) {
    // This is a copy, so the changes for character 2 stay out of the shared layout.
    CustomerCharacters::FaceLayout layout = CustomerCharacters::of(characterNo).face;
    if (characterNo == 2) {
        layout.eyeBall = {72.816956f, 56.99991f};
        layout.lens = {72.816956f, 56.99994f};
        layout.closedEyes = {73.66205f, 55.999878f};
        layout.glasses = {74.50714f, 58.99994f};
    }
    return layout;
}

} // namespace

CashRegisterScene::CashRegisterScene() : SceneSkeleton(shopMode, kStyle, Aisles::currentCustomerTime) {}

bool CashRegisterScene::setUp() {
    if (!openCounter()) return false;
    takeOverCustomers();
    startFaceIdles();
    showCustomerDemands(0);
    coinReward->createCoins();
    return true;
}

bool CashRegisterScene::touchBegan(Vec2 point) {
    dropDown->touchBegan(point);
    touchCounter(point);
    return true;
}

void CashRegisterScene::touchEnded(Vec2 point) {
    CheckoutScene::touchEnded(point);
    if (customerFace) debugLog("customer%d lens...", customerFace->tag());
}

void CashRegisterScene::takeOverCustomers() {
    for (const auto& sideView : Aisles::customersArray) {
        add(sideView, 5)->setPosition(kSideViewAtTheTill);
        // The side view is next needed in saleClosed. Its bars are hidden separately, so that
        // showing the view again does not bring them back.
        sideView->hide();
        sideView->childNamed("bar")->hide();
        sideView->childNamed("basebar")->hide();
        addToQueue(sideView->tag());
    }
}

void CashRegisterScene::addToQueue(int characterNo) {
    CustomerFace* face = add(std::make_shared<CustomerFace>(characterNo, faceLayoutOf(characterNo)), kWaitingZ);
    if (customerFaces.empty()) {
        face->setPosition(kFirstInQueue);
        face->setZ(kServedZ);
    } else if (customerFaces.size() == 1) {
        face->setPosition(kSecondInQueue);
        face->setScale(0.8f);
    } else {
        // The others wait right behind the one who is served, and would show as a fringe of hair and ears.
        face->hide();
    }
    customerFaces.push_back(face);
    debugLog("Front face z order : %d", face->z());
}

void CashRegisterScene::showCustomerDemands(size_t index) {
    SpriteList items;
    for (const auto& icon : Aisles::allCustomersGridArray[index]) {
        add(icon, 20)->setPosition(kUsedListIcons);
        // The icon's tag is the item number that selects the counter picture. The belt gets a
        // copy, while the icon itself joins this scene.
        items.push_back(copyOfItem(*icon, ItemCatalogue::counterPicture(icon->tag())));
    }
    belt->load(std::move(items));
    // The qualified name is needed because the version that takes an index hides the one in the
    // base class.
    CheckoutScene::showCustomerDemands(*customerFaces[index]);
}

void CashRegisterScene::saleClosed() {
    seeCustomerOff(*Aisles::customersArray[customerIndex], int(customerIndex));
    // The index goes up after the side view has been looked up. With three customers it becomes 1,
    // 2 and then 3, and 3 ends the level.
    ++customerIndex < customerFaces.size() ? moveQueueUp() : endLevelSoon();
}

void CashRegisterScene::moveQueueUp() {
    customerFace = customerFaces[customerIndex];
    customerFace->setZ(kServedZ);
    customerFace->show();
    // Walk and growth run side by side and both end after 5 seconds. The growth carries the call,
    // so the next demands appear once the customer has arrived.
    customerFace->run(sequence(delay(4), moveTo(1, kFirstInQueue)));
    customerFace->run(sequence(delay(4), scaleTo(1, 1), call([this] { callNextCustomer(); })));
    debugLog("customer array index :%zu", customerIndex);
}

void CashRegisterScene::callNextCustomer() {
    clearForNextCustomer();
    showCustomerDemands(customerIndex);
}

void CashRegisterScene::levelWon() {
    // The lists are static and outlive this scene, so customers left in them would still be there
    // for the next level.
    Aisles::allCustomersGridArray.clear();
    Aisles::customersArray.clear();
}

} // namespace game
