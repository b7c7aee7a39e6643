/*
 * Counts a customer's patience down on a repeating tick and shrinks a bar in step with it. The
 * ticker first starts in setCustomerTime, once patienceBar is set, so a tick finds a bar to scale.
 */
#include "game/checkout/PatienceTimer.h"

namespace game {
namespace {

constexpr Seconds kTick = 0.1;
// Counted in floats, the patience passes just above 45, 30 and 15, so that no tick falls between two reward tiers.
constexpr float customerTimeStep = 0.1f;
constexpr float customerTimeTotal = 60;
constexpr float kGapOverHead = 20;

} // namespace

PatienceTimer::PatienceTimer(Node& screen, float& customerTimeLeft)
    : customerTimeLeft(customerTimeLeft), ticker(screen, [this] { changeCustomerTime(); }) {}

void PatienceTimer::setCustomerTime(Sprite& customer, float middleX, float leftEndX) {
    const float y = customer.size().height + kGapOverHead;
    addSprite(customer, "buttons/bgbar.png", {middleX, y}, 1)->setName("basebar");
    patienceBar = addSprite(customer, "buttons/bar.png", {leftEndX, y}, 1);
    patienceBar->setName("bar");
    // Anchored at its left end, the bar shrinks towards the left instead of towards its middle.
    patienceBar->setAnchor({0, 0.5f});

    customerBarScale = 1;
    customerTimeLeft = customerTimeTotal;
    ticker.cancel();
    ticker.every(kTick);
}

void PatienceTimer::changeCustomerTime() {
    if (customerTimeLeft < 0) return;
    patienceBar->setScale({customerBarScale, 1});
    // Each tick takes 1/600 of the bar and 0.1 of the 60, so after 300 ticks both stand at about
    // half.
    customerBarScale -= (1 / customerTimeTotal) * customerTimeStep;
    customerTimeLeft -= customerTimeStep;
}

} // namespace game
