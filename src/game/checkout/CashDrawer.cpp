/*
 * Lays the customer's notes on the counter, sends tapped ones into the cash box and pays the
 * change out of it. showCurrencyNote fills currencyArray and adds up paidAmount, tapNote empties
 * the array note by note, and takeCompletedPayment then yields the sum. giveChangeToCustomer
 * collects coin, notes and receipt in changeArray, which clearChange empties once the receipt has
 * arrived.
 */
#include "game/checkout/CashDrawer.h"

#include <utility>

#include "game/checkout/CashBoxSlots.h"
#include "game/checkout/ChangeTable.h"
#include "game/checkout/PaymentTable.h"

namespace game {
namespace {

// In the cash box's space.
constexpr Vec2 kReceiptSlot{72, 273};
// Change is a child of the cash box, so a negative x lies to the left of the box.
constexpr Vec2 kCustomersHand{-241.12677f, 233.00005f};
constexpr Vec2 kUnderCustomersHand{-241.12683f, 218.00008f};

std::string notePicture(int value) {
    return formatted("counterScene/cashBox/%d.png", value);
}

std::string coinPicture(int cents) {
    return formatted("counterScene/cashBox/%dc.png", cents);
}

} // namespace

CashDrawer::CashDrawer(Node& screen, Sprite& scannerMachine, const CounterStyle& style)
    : screen(screen),
      style(style),
      scannerMachine(scannerMachine),
      cashBox(addHiddenSprite(screen, "counterScene/cashBox/cashBox.png", {}, 17)) {
    const Size box = cashBox->size();
    cashBox->setPosition({screenSize().width - box.width / 2 + 20, box.height / 2 - 20});
    for (const auto& slot : CashBoxSlots::kNotes) addSprite(*cashBox, notePicture(slot.value), slot.position, 1);
    for (const auto& slot : CashBoxSlots::kCoins) addSprite(*cashBox, coinPicture(slot.cents), slot.position, 1);
}

void CashDrawer::showCurrencyNote(float total) {
    paidAmount = 0;
    for (const auto [value, x] : PaymentTable::notesFor(total)) {
        currencyArray.push_back(addSprite(screen, notePicture(value), {x, PaymentTable::kCounterY}, 17));
        // The tag carries the note's value, by which tapNote finds its compartment.
        currencyArray.back()->setTag(value);
        *paidAmount += float(value);
    }
    createCashBox();
}

void CashDrawer::createCashBox() {
    scannerMachine.hide();
    cashBox->show();
}

bool CashDrawer::tapNote(Vec2 point) {
    const auto note = std::ranges::find_if(currencyArray, [&](const Sprite* laid) { return laid->covers(point); });
    if (note == currencyArray.end()) return false;

    Sounds::play(Sounds::kPaper);
    // Every value that PaymentTable lays needs a row in kNotes, because the result is dereferenced
    // at once.
    const auto* slot = std::ranges::find(CashBoxSlots::kNotes, (*note)->tag(), &CashBoxSlots::NoteSlot::value);
    (*note)->run(moveTo(style.noteFlight, slot->landing));
    // Only the pointer goes; the sprite flies on as a child of the screen. This comes last because
    // it invalidates `note`.
    currencyArray.erase(note);
    debugLog("currencyNoteCount : %zu", currencyArray.size());
    return true;
}

std::optional<float> CashDrawer::takeCompletedPayment() {
    // Before a sale the array is empty too, but paidAmount then holds nothing, so the caller may
    // ask after each touch.
    return currencyArray.empty() ? std::exchange(paidAmount, std::nullopt) : std::nullopt;
}

void CashDrawer::giveChangeToCustomer(float balance, std::function<void()> onReceiptArrived) {
    const auto change = ChangeTable::changeFor(balance);
    if (!change) return;

    if (change->halfCoin) {
        const auto& slot = CashBoxSlots::kHalfCoins;
        addChange(coinPicture(slot.cents), slot.position, 2)->run(moveTo(1, kCustomersHand));
    }
    for (int i = 0; i < change->oneNotes; ++i) {
        const auto& slot = CashBoxSlots::kOneNotes;
        Sprite* note = addChange(notePicture(slot.value), slot.position, 1);
        // Three notes leave at 0, 0.5 and 1 s and the last lands at 2 s; the receipt's row waits
        // 2.5 s.
        note->run(sequence(delay(i * ChangeTable::kSecondsBetweenNotes), moveTo(1, kUnderCustomersHand)));
    }
    Sprite* receipt = addChange("counterScene/receipt.png", kReceiptSlot, 2);
    // It lies unseen in the box until its delay is over, then fadeIn(0) shows it at once.
    receipt->setOpacity(0);
    receipt->run(sequence(delay(change->receiptDelay), fadeIn(0), moveTo(1, kCustomersHand), call(onReceiptArrived)));
}

Sprite* CashDrawer::addChange(const std::string& picture, Vec2 position, int z) {
    return changeArray.emplace_back(addSprite(*cashBox, picture, position, z));
}

void CashDrawer::clearChange() {
    for (Sprite* piece : changeArray) piece->removeFromParent();
    changeArray.clear();
}

} // namespace game
