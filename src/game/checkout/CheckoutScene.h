#pragma once

#include <optional>

#include "game/checkout/CalculatorKeypad.h"
#include "game/checkout/CashDrawer.h"
#include "game/checkout/CoinReward.h"
#include "game/checkout/CustomerFace.h"
#include "game/checkout/CustomerSideView.h"
#include "game/checkout/ItemBelt.h"
#include "game/checkout/TutorialHints.h"
#include "game/common/Screen.h"
#include "game/common/SettingsDropDown.h"

namespace game {

/// The till that both modes share, and the course of one sale at it: each item is priced and bagged, the notes are
/// tapped into the cash box, the change goes back, and the customer walks off. The two checkouts add where their
/// customers come from and what follows a sale.
class CheckoutScene : public Screen, private CalculatorKeypad::Sale {
public:
    CheckoutScene(Mode& mode, const CounterStyle& style, const float& patienceLeft);

    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;

protected:
    static constexpr Vec2 kSideViewAtTheTill{400, 210};

    /// Opens the screen and builds all but the customers.
    bool openCounter();
    /// A touch on the item at the scanner, or on a note.
    void touchCounter(Vec2 point);
    /// The sale begins, with the items that the belt has been loaded with.
    void showCustomerDemands(CustomerFace& face);
    /// From now on whoever stands at the till shifts about and changes expression.
    void startFaceIdles();
    /// The customer at the till turns into this side view and walks off.
    void seeCustomerOff(CustomerSideView& sideView, int customerIndex);
    void clearForNextCustomer();
    void endLevelSoon();

    /// The change has gone back and the cash is booked.
    virtual void saleClosed() = 0;
    /// The level is won and committed; the win screen is about to be built.
    virtual void levelWon() = 0;

    Mode& mode;
    std::optional<SettingsDropDown> dropDown;
    std::optional<ItemBelt> belt;
    std::optional<CoinReward> coinReward;
    TopBar* topBar = nullptr;
    /// Whoever stands at the till; none while nobody does.
    CustomerFace* customerFace = nullptr;

private:
    void addCashier();
    Sprite* addInBottomRightCorner(const char* picture, int z);

    void entryTyped(const std::string& entry) override;
    bool acceptPrice(const std::string& entry) override;
    void askForPayment();
    void setCashBtnClick(float paid);
    void cashReceived(float balance) override;
    void customerSatisfied();
    void setCashEarned();
    void callNextScene();

    void setCustomerBodyVisibility();
    void setCustomerLipsVisibility();

    const CounterStyle& style;
    const float& patienceLeft;
    std::optional<CalculatorKeypad> keypad;
    std::optional<CashDrawer> drawer;
    std::optional<TutorialHints> hints;
    Timer bodyIdle;
    Timer lipsIdle;
    int bodyPoseCounter = 0;
    int lipsCounter = 0;
};

} // namespace game
