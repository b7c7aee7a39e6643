/*
 * Declares the scene that ties the shared till to the direct mode's customers, clock and scores.
 * The earnings and the served count are references into directMode, so they are shared with
 * whatever else uses that mode. setUp creates the timer and window, which touch handling and
 * levelWon then rely on.
 */
#pragma once

#include "game/checkout/CheckoutScene.h"
#include "game/checkout/PatienceTimer.h"
#include "game/checkout/SaveTimeWindow.h"

namespace game {

/// The direct mode's play scene: random customers walk straight up to the till, against the level clock.
class DirectCashRegisterScene : public SceneSkeleton<DirectCashRegisterScene, CheckoutScene> {
public:
    static constexpr const char* TOTAL_CASH_EARNED = kDirectKeys.totalCash;
    static constexpr const char* TOTAL_COINS_EARNED = kDirectKeys.totalCoins;
    static constexpr const char* CASH_EARNED = kDirectKeys.cash;
    static constexpr const char* COINS_EARNED = kDirectKeys.coins;
    static constexpr int& cashEarned = directMode.cashEarned;
    static constexpr int& coinsEarned = directMode.coinsEarned;
    static constexpr int& servedCustomer = directMode.servedCustomer;

    DirectCashRegisterScene();

    bool setUp() override;
    bool touchBegan(Vec2 point) override;

private:
    void buildCatalogue();
    std::shared_ptr<CustomerSideView> createCustomer();
    void moveCustomer();
    void createCustomersFrontFace();
    void saleClosed() override;
    void setServedCustomer();
    void callNextCustomer();
    void levelWon() override { levelTimer->stopTicking(); }

    // Declared before `patience`, which is given a reference to it; the base class holds one too,
    // for the coin reward.
    float customerTimeLeft = 0;
    PatienceTimer patience{*this, customerTimeLeft};
    std::optional<LevelTimer> levelTimer;
    std::optional<SaveTimeWindow> saveTimeWindow;
    SpriteList catalogueItems;
    // Not owned. It stays on the departing customer until createCustomer replaces it.
    CustomerSideView* customerSprite = nullptr;
};

} // namespace game
