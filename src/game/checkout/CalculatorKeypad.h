#pragma once

#include "game/checkout/CounterStyle.h"
#include "game/common/SceneKit.h"

namespace game {

/// The till's calculator: sixteen keys, the entry, the running total and the balance. Whether a price or the cash
/// is taken depends on the sale, which it asks.
class CalculatorKeypad {
public:
    class Sale {
    public:
        virtual ~Sale() = default;
        /// A digit or the dot has been pressed.
        virtual void entryTyped(const std::string& entry) = 0;
        /// The plus key. True if the entry is taken as an item's price.
        virtual bool acceptPrice(const std::string& entry) = 0;
        /// The armed cash-received key.
        virtual void cashReceived(float balance) = 0;
    };

    CalculatorKeypad(Node& screen, float y, Sale& sale, const CounterStyle& style);

    float total() const { return totalAmount; }
    /// The customer's money is in the box: the cash-received key now works, once.
    void armCashKey(float paid);
    void clearForNextCustomer();

private:
    void addKeys(Menu& calculatorMenu);
    void type(char key);

    void btn0CallBack() { type('0'); }
    void btn1CallBack() { type('1'); }
    void btn2CallBack() { type('2'); }
    void btn3CallBack() { type('3'); }
    void btn4CallBack() { type('4'); }
    void btn5CallBack() { type('5'); }
    void btn6CallBack() { type('6'); }
    void btn7CallBack() { type('7'); }
    void btn8CallBack() { type('8'); }
    void btn9CallBack() { type('9'); }
    void btnDotCallBack() { type('.'); }
    void btnCancelCallBack();
    void btnTotalCallBack();
    void btnCashCallBack();
    void btnMinusCallBack();
    void btnPlusCallBack();

    Sale& sale;
    bool minusKeySounds;
    Label* displayLabel;
    Label* totalLabel;
    Label* balanceLabel;
    float totalAmount = 0;
    float paidAmount = 0;
    bool cashKeyArmed = false;
};

} // namespace game
