/*
 * Flies two coins from the customer to the top bar and then credits the tip. createCoins starts
 * the flight if patience is above the lowest bound, and setEarnedCoins works out the amount on
 * arrival.
 */
#include "game/checkout/CoinReward.h"

#include "game/checkout/CoinRewardTiers.h"

namespace game {
namespace {

struct FlyingCoin {
    const char* sheet;
    const char* frames;
    Seconds flight;
};

constexpr FlyingCoin kCoins[] = {
    {"coins/animation 1.plist", "firstCoin%d.png", 0.6},
    {"coins/animation 2.plist", "secondCoin%d.png", 0.8},
};

constexpr Vec2 kFromTheCustomer{400, 400};

} // namespace

void CoinReward::createCoins() {
    if (!CoinRewardTiers::isWorthAReward(patienceLeft)) return;
    for (const FlyingCoin& kind : kCoins) {
        assets().loadSheet(kind.sheet);
        Sprite* coin = screen.add(std::make_shared<Sprite>(assets().frame(formatted(kind.frames, 1))), 20);
        coin->setPosition(kFromTheCustomer);
        coin->setScale(0.6f);
        coin->run(forever(animation(kind.frames, 2, 0.2)));
        coin->run(scaleTo(0.6, 0.3f));
        coin->run(sequence(moveTo(kind.flight, topBar.coinTarget()), fadeOut(0.1),
                           call([coin] { coin->removeFromParent(); })));
    }
    // The slower coin flies for 0.8 s, so sound and credit coincide with its landing.
    screen.run(sequence(delay(0.8), call([this] { setEarnedCoins(); })));
}

void CoinReward::setEarnedCoins() {
    Sounds::play(Sounds::kCoins);
    const int coins = CoinRewardTiers::coinsFor(patienceLeft);
    // Patience of 10.5 at the start may be 9.8 by now: the coins flew, but nothing is credited.
    if (coins == 0) return;
    mode.grantCoins(coins);
    topBar.refresh();
}

} // namespace game
