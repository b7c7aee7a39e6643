/*
 * Builds the top bar with its counters and rewrites them on request. Nothing here follows the
 * numbers by itself, so whoever changes coins, cash or customers served must call refresh
 * afterwards. The bar keeps a reference to the mode, which must outlive it.
 */
#include "game/checkout/TopBar.h"

namespace game {
namespace {

constexpr Vec2 kServed{70, 27};
constexpr Vec2 kCustomers{105, 27};
constexpr Vec2 kCash{420, 27};
constexpr Vec2 kCoins{580, 27};
constexpr Vec2 kTimeBox{884, 29};
constexpr Vec2 kTime{900, 29};

} // namespace

TopBar* TopBar::addTo(Node& screen, const Mode& mode) {
    return screen.add(std::make_shared<TopBar>(mode), 15);
}

TopBar::TopBar(const Mode& mode)
    : Sprite("buttons/topBar.png"),
      mode(mode),
      coinsLabel(addCounter(*this, kCoins, 0)),
      cashLabel(addCounter(*this, kCash, 0)),
      servedCustomerLabel(addCounter(*this, kServed, 0)) {
    setPosition({screenSize().width / 2, screenSize().height - size().height / 2});
    // No pointer to this label is kept: refresh leaves the level's customer count as it was
    // written here.
    addCounter(*this, kCustomers, mode.levelInfo->getNumOfCustomer());
    // Replaces the zeros that the labels were created with.
    refresh();
}

void TopBar::refresh() {
    coinsLabel->setText(std::to_string(store().get(mode.keys.coins)));
    cashLabel->setText(std::to_string(store().get(mode.keys.cash)));
    servedCustomerLabel->setText(std::to_string(mode.servedCustomer));
}

Label* TopBar::addTimeLabel(int seconds) {
    addSprite(*this, "buttons/clock.png", kTimeBox);
    return addCounter(*this, kTime, seconds);
}

} // namespace game
