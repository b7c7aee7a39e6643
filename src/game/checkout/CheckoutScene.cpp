/*
 * Runs one sale as a chain of callbacks between belt, keypad, drawer and hints, which know nothing
 * of each other here. The belt asks for payment, tapped notes arm the cash key, that key releases
 * the change, and the arriving receipt books the cash and calls saleClosed. The subclass then
 * sends the customer off and either brings the next one or ends the level. customerFace is the
 * shared switch: while it is null, touches on the counter and face idles have no effect.
 */
#include "game/checkout/CheckoutScene.h"

namespace game {
namespace {

constexpr Vec2 kDropDown{45.14435f, 558.4514f};
constexpr float kCashierX = 910.70435f;
constexpr Vec2 kCashiersEyes{86.90149f, 526};
constexpr float kOutOfTheDoorX = 1400;

} // namespace

// Both references are kept, not copied, so their targets must live as long as the scene.
// patienceLeft may refer to a subclass member that is not initialised yet, since it is not read
// here.
CheckoutScene::CheckoutScene(Mode& mode, const CounterStyle& style, const float& patienceLeft)
    : mode(mode),
      style(style),
      patienceLeft(patienceLeft),
      bodyIdle(*this, [this] { setCustomerBodyVisibility(); }),
      lipsIdle(*this, [this] { setCustomerLipsVisibility(); }) {}

// The parts are built in order of need: the drawer takes the scanner sprite, the keypad its
// height, and the coin reward the top bar. If the screen does not open, none of them exist, and
// the touch handlers must not run.
bool CheckoutScene::openCounter() {
    if (!openScreen(Banner::Hide)) return false;
    mode.cashEarned = mode.coinsEarned = 0;

    dropDown.emplace(*this, kDropDown, 10);
    addBackdrop("counterScene/bg/bg.png");
    addCashier();
    belt.emplace(*this, *addInBottomRightCorner("counterScene/table.png", 16), style, [this] { askForPayment(); });
    Sprite* scannerMachine = addInBottomRightCorner("counterScene/machine.png", 20);
    drawer.emplace(*this, *scannerMachine, style);
    // Sale is a private base, so the conversion has to be made here, inside the class; emplace
    // could not do it.
    keypad.emplace(*this, scannerMachine->y(), static_cast<Sale&>(*this), style);
    topBar = TopBar::addTo(*this, mode);
    coinReward.emplace(*this, *topBar, mode, patienceLeft);
    hints.emplace(*this, mode.levelInfo->getLevelNum(), style);
    Sounds::play(Sounds::kLevelStart);
    return true;
}

void CheckoutScene::addCashier() {
    Sprite* saleGirl = addSprite(*this, "saleGirl/forCart/front/girl.png", {kCashierX, style.cashierY}, 3);
    saleGirl->setScale(0.5f);
    // The eyes are a child of the girl, so their position is in her space and shrinks with her
    // scale.
    addSprite(*saleGirl, "saleGirl/forCart/front/closeEyes.png", kCashiersEyes, 3)->run(blink(0.1, 1));
}

Sprite* CheckoutScene::addInBottomRightCorner(const char* picture, int z) {
    Sprite* sprite = addSprite(*this, picture, {}, z);
    sprite->setPosition({visibleSize.width - sprite->size().width / 2, sprite->size().height / 2});
    return sprite;
}

// Touches

void CheckoutScene::touchCounter(Vec2 point) {
    // Items that are still waiting for their customer have no bag to go into.
    if (!customerFace) return;
    if (belt->pick(point)) customerFace->glance();
    if (drawer->tapNote(point)) hints->hideHand();
}

void CheckoutScene::touchMoved(Vec2 point) {
    // The plus key rests while an item flies, so the hand must not go on pointing at it.
    if (customerFace && belt->drag(point, customerFace->bagOpening())) hints->hideHand();
}

void CheckoutScene::touchEnded(Vec2) {
    // The last note leaves the array when the touch begins, so the key is armed on release. The
    // drawer gives the sum once, which keeps later touches from arming it again.
    if (const auto paid = drawer->takeCompletedPayment()) setCashBtnClick(*paid);
    belt->release();
    if (customerFace) customerFace->restLens();
}

// One sale, step by step

void CheckoutScene::showCustomerDemands(CustomerFace& face) {
    // From here on the counter reacts to touches.
    customerFace = &face;
    belt->showCustomerDemands();
    hints->explainPricing();
}

void CheckoutScene::entryTyped(const std::string& entry) {
    if (belt->isPriceWanted(entry)) hints->pointAtPlusKey();
}

bool CheckoutScene::acceptPrice(const std::string& entry) {
    if (!belt->acceptPrice(entry)) return false;
    hints->hideHand();
    hints->hidePopUp();
    return true;
}

void CheckoutScene::askForPayment() {
    hints->pointAtNotes();
    drawer->showCurrencyNote(keypad->total());
}

void CheckoutScene::setCashBtnClick(float paid) {
    keypad->armCashKey(paid);
    hints->pointAtCashKey();
    debugLog("currency array size = 0");
}

void CheckoutScene::cashReceived(float balance) {
    hints->hideHand();
    // The balance is captured by value because the lambda runs a second after this method has
    // returned.
    const auto giveChange = [this, balance] { drawer->giveChangeToCustomer(balance, [this] { customerSatisfied(); }); };
    run(sequence(delay(1), call(giveChange)));
}

// The cash is booked before saleClosed, which may start the end of the level, where commitWin
// follows. The keypad must still hold the total at this point.
void CheckoutScene::customerSatisfied() {
    Sounds::play(Sounds::kServed);
    drawer->clearChange();
    setCashEarned();
    saleClosed();
}

void CheckoutScene::setCashEarned() {
    mode.bookCash(keypad->total());
    topBar->refresh();
}

void CheckoutScene::seeCustomerOff(CustomerSideView& sideView, int customerIndex) {
    customerFace->hide();
    // Cleared before the walk, so that touches and idles no longer reach the hidden face.
    customerFace = nullptr;
    sideView.show();
    sideView.run(moveTo(5, {kOutOfTheDoorX, sideView.y()}));
    debugLog("customer array index :%d", customerIndex);
    sideView.startWalking();
}

void CheckoutScene::clearForNextCustomer() {
    keypad->clearForNextCustomer();
    debugLog("item index value : %d", 0);
}

void CheckoutScene::endLevelSoon() {
    run(sequence(delay(2), call([this] { callNextScene(); })));
    debugLog("cash registery level completed....");
}

void CheckoutScene::callNextScene() {
    // The clock or the home button was quicker: this level has not been won.
    if (SceneChange::isUnderWay()) return;
    // The win is committed before levelWon is called, as subclasses are promised, and the win
    // screen is built last.
    mode.commitWin();
    levelWon();
    SceneChange::crossFadeTo(mode.screens.won);
}

// Idles. Their counters run on from customer to customer.

void CheckoutScene::startFaceIdles() {
    bodyIdle.every(10);
    lipsIdle.every(5);
}

void CheckoutScene::setCustomerBodyVisibility() {
    // Counts even with nobody at the till. Odd counts show the second pose, so the first tick
    // changes a new scene's first customer.
    ++bodyPoseCounter;
    if (customerFace) customerFace->showSecondPose(bodyPoseCounter % 2 == 1);
}

void CheckoutScene::setCustomerLipsVisibility() {
    using enum CustomerFace::Lips;
    constexpr CustomerFace::Lips kCycle[] = {Normal, Smile, Sad};
    // Starting from 0, the first tick gives index 1, Smile, which a new face already wears; then
    // come Sad and Normal.
    ++lipsCounter;
    if (customerFace) customerFace->showLips(kCycle[lipsCounter % 3]);
}

} // namespace game
