#pragma once

#include "game/checkout/CheckoutScene.h"

namespace game {

/// The shop mode's second stage: the customers who were served in the aisles queue at the till with what they chose.
/// There is no clock here, and one coin reward for the whole level.
class CashRegisterScene : public SceneSkeleton<CashRegisterScene, CheckoutScene> {
public:
    static constexpr const char* TOTAL_CASH_EARNED = kShopKeys.totalCash;
    static constexpr const char* TOTAL_COINS_EARNED = kShopKeys.totalCoins;
    static constexpr const char* CASH_EARNED = kShopKeys.cash;
    static constexpr const char* COINS_EARNED = kShopKeys.coins;
    static constexpr int& cashEarned = shopMode.cashEarned;
    static constexpr int& coinsEarned = shopMode.coinsEarned;

    CashRegisterScene();

    bool setUp() override;
    bool touchBegan(Vec2 point) override;
    void touchEnded(Vec2 point) override;

private:
    void takeOverCustomers();
    void addToQueue(int characterNo);
    void showCustomerDemands(size_t index);
    void saleClosed() override;
    void moveQueueUp();
    void callNextCustomer();
    void levelWon() override;

    /// In serving order, index for index with the aisles' list of customers.
    std::vector<CustomerFace*> customerFaces;
    size_t customerIndex = 0;
};

} // namespace game
