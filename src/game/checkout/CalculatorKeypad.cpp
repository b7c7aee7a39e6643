/*
 * Runs the counter's calculator: keys build up an entry, plus adds it to the total, and the cash
 * key shows the balance. The display label itself holds the entry, so typing, adding and
 * cancelling all work on its text. The Sale hears each typed entry, decides whether a price may be
 * added, and receives the balance. Each armCashKey call allows one press of the cash key, and
 * clearForNextCustomer starts the sum again.
 */
#include "game/checkout/CalculatorKeypad.h"

#include "game/checkout/KeypadEntry.h"

namespace game {
namespace {

constexpr Vec2 kEntry{180, 260};
constexpr Vec2 kTotal{100, 290};
constexpr Vec2 kBalance{110, 260};

} // namespace

CalculatorKeypad::CalculatorKeypad(Node& screen, float y, Sale& sale, const CounterStyle& style)
    : sale(sale), minusKeySounds(style.minusKeySounds) {
    Sprite* calculatorBg = addSprite(screen, "counterScene/calculator/bg.png", {}, 20);
    calculatorBg->setPosition({calculatorBg->size().width / 2, y});
    addKeys(*calculatorBg->add(std::make_shared<Menu>(), 10));
    displayLabel = addLabel(*calculatorBg, kEntry);
    totalLabel = addLabel(*calculatorBg, kTotal);
    balanceLabel = addLabel(*calculatorBg, kBalance);
}

void CalculatorKeypad::addKeys(Menu& calculatorMenu) {
    struct Key {
        const char* picture;
        Vec2 position;
        void (CalculatorKeypad::*press)();
    };
    // A key's tag is its place in this table.
    static constexpr Key kKeys[] = {
        {"0", {45, 50}, &CalculatorKeypad::btn0CallBack},
        {"1", {45, 211}, &CalculatorKeypad::btn1CallBack},
        {"2", {100, 211}, &CalculatorKeypad::btn2CallBack},
        {"3", {155, 211}, &CalculatorKeypad::btn3CallBack},
        {"4", {45, 156}, &CalculatorKeypad::btn4CallBack},
        {"5", {100, 156}, &CalculatorKeypad::btn5CallBack},
        {"6", {155, 156}, &CalculatorKeypad::btn6CallBack},
        {"7", {45, 101}, &CalculatorKeypad::btn7CallBack},
        {"8", {100, 101}, &CalculatorKeypad::btn8CallBack},
        {"9", {155, 101}, &CalculatorKeypad::btn9CallBack},
        {"cancel", {100, 50}, &CalculatorKeypad::btnCancelCallBack},
        {"total", {155, 50}, &CalculatorKeypad::btnTotalCallBack},
        {"CashReceived", {212, 50}, &CalculatorKeypad::btnCashCallBack},
        {"dot", {212, 101}, &CalculatorKeypad::btnDotCallBack},
        {"minus", {212, 156}, &CalculatorKeypad::btnMinusCallBack},
        {"plus", {212, 211}, &CalculatorKeypad::btnPlusCallBack},
    };
    // Each callback keeps a reference to its table entry, which stays valid after this method
    // returns only because the table is static.
    for (const Key& key : kKeys) {
        Button* button = calculatorMenu.addButton(formatted("counterScene/calculator/%s.png", key.picture),
                                                  formatted("counterScene/calculator/selector/%s.png", key.picture),
                                                  key.position, [this, &key](Button*) { (this->*key.press)(); });
        // The distance from the table's start is the index: the digits get tags 0 to 9, and "dot"
        // gets 13.
        button->setTag(int(&key - kKeys));
    }
}

void CalculatorKeypad::type(char key) {
    Sounds::play(Sounds::kKey);
    displayLabel->setText(entryAfterTyping(displayLabel->text(), key));
    sale.entryTyped(displayLabel->text());
}

void CalculatorKeypad::btnCancelCallBack() {
    Sounds::play(Sounds::kKey);
    displayLabel->setText("");
}

// Changes no amount, since each accepted plus has already brought the total up to date.
void CalculatorKeypad::btnTotalCallBack() {
    Sounds::play(Sounds::kKey);
}

void CalculatorKeypad::btnMinusCallBack() {
    if (minusKeySounds) Sounds::play(Sounds::kKey);
}

void CalculatorKeypad::btnPlusCallBack() {
    // A refused price leaves the entry on the display and the total as it was, without a key
    // sound.
    if (!sale.acceptPrice(displayLabel->text())) return;
    Sounds::play(Sounds::kKey);
    // The value has to be read before the label is cleared, as the label is where the entry is
    // kept.
    totalAmount += valueOfEntry(displayLabel->text());
    displayLabel->setText("");
    // Only the text is rounded to one decimal; later sums go on from the unrounded total.
    totalLabel->setText(formatted("Total = %.1lf", totalAmount));
}

void CalculatorKeypad::armCashKey(float paid) {
    paidAmount = paid;
    cashKeyArmed = true;
}

void CalculatorKeypad::btnCashCallBack() {
    if (!cashKeyArmed) return;
    Sounds::play(Sounds::kKey);
    // Disarmed by the press itself, so a second press does nothing and the sale is not told of the
    // same payment twice.
    cashKeyArmed = false;
    // Paid 50 against a total of 32.5 shows "Balance = 17.5"; a total above what was paid gives a
    // negative balance.
    const float balanceAmount = paidAmount - totalAmount;
    balanceLabel->setText(formatted("Balance = %.1lf", balanceAmount));
    sale.cashReceived(balanceAmount);
    debugLog("cash btn click");
}

void CalculatorKeypad::clearForNextCustomer() {
    for (Label* label : {displayLabel, totalLabel, balanceLabel}) label->setText("");
    totalAmount = 0;
}

} // namespace game
