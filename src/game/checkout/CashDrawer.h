#pragma once

#include "game/checkout/CounterStyle.h"
#include "game/common/SceneKit.h"

namespace game {

/// The money side of a sale: the customer's notes on the counter, the cash box that they are tapped into, and the
/// change that comes out of it.
class CashDrawer {
public:
    /// The cash box takes the scanner's place at the first payment, for the rest of the level.
    CashDrawer(Node& screen, Sprite& scannerMachine, const CounterStyle& style);

    /// The customer pays for this total.
    void showCurrencyNote(float total);
    /// Sends the first note under the touch into its compartment. False if there is none.
    bool tapNote(Vec2 point);
    /// What the customer has paid; given once, when the last note has left the counter.
    std::optional<float> takeCompletedPayment();
    /// Hands back the balance and then the receipt.
    void giveChangeToCustomer(float balance, std::function<void()> onReceiptArrived);
    void clearChange();

private:
    void createCashBox();
    Sprite* addChange(const std::string& picture, Vec2 position, int z);

    Node& screen;
    const CounterStyle& style;
    Sprite& scannerMachine;
    Sprite* cashBox;
    /// The notes that still lie on the counter, in the order of laying.
    std::vector<Sprite*> currencyArray;
    std::vector<Sprite*> changeArray;
    std::optional<float> paidAmount;
};

} // namespace game
