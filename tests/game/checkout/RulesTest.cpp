/*
 * Checks the rules behind the till without playing a level: prices and pictures, keypad entries,
 * coin tiers, the notes laid down as payment and the change given back. The first four are tables
 * of inputs and expected results. The last puts a CashDrawer on a screen and runs it through
 * payment, change and receipt, with PaymentTable telling it which notes to tap.
 */
#include <set>

#include "game/checkout/CashDrawer.h"
#include "game/checkout/CoinRewardTiers.h"
#include "game/checkout/ItemCatalogue.h"
#include "game/checkout/KeypadEntry.h"
#include "game/checkout/PaymentTable.h"
#include "support/GameTest.h"

namespace support {
namespace {

using namespace game;

TEST(Catalogue, HasItsPricesInStepWithTheSections) {
    EXPECT_EQ(std::set(ItemCatalogue::kPrices.begin(), ItemCatalogue::kPrices.end()).size(), 43u);
    // Sections hold 18 items apart from the fifth, which ends at its 13th: item 85 is scene5/13
    // and 86 opens scene6.
    const std::tuple<int, const char*, const char*> rows[] = {{1, "2", "scene1/1.png"},   {18, "5.5", "scene1/18.png"},
                                                              {19, "15", "scene2/1.png"}, {54, "22.5", "scene3/18.png"},
                                                              {55, "20", "scene4/1.png"}, {85, "13", "scene5/13.png"},
                                                              {86, "25", "scene6/1.png"}, {103, "19", "scene6/18.png"}};
    for (const auto& [item, price, picture] : rows) {
        EXPECT_EQ(ItemCatalogue::priceText(item), price);
        EXPECT_EQ(ItemCatalogue::shelfPicture(item), picture);
    }
}

TEST(Keypad, DropsWhatDoesNotFit) {
    // An entry takes four characters, the fourth not a point: 12.55 loses its last 5 and 125. its
    // point, while a second point in third place stays.
    const std::pair<std::string, std::string> rows[] = {
        {"12.55", "12.5"}, {"12345", "1234"}, {"125.", "125"}, {"1...", "1.."}, {"02", "02"}};
    for (const auto& [keys, expected] : rows) {
        std::string entry;
        for (const char key : keys) entry = entryAfterTyping(entry, key);
        EXPECT_EQ(entry, expected);
    }
}

TEST(Rewards, GoByPatienceWithEveryBoundExcluded) {
    // The bounds 10, 15, 30, 45 and 60 themselves give nothing, even 15, which has one coin on
    // either side.
    const std::pair<float, int> rows[] = {{-0.1f, 0}, {10, 0}, {10.1f, 1}, {15, 0},    {15.1f, 1}, {30, 0},
                                          {30.1f, 2}, {45, 0}, {45.1f, 3}, {59.9f, 3}, {60, 0}};
    for (const auto& [patience, coins] : rows) EXPECT_EQ(CoinRewardTiers::coinsFor(patience), coins) << patience;
}

TEST(Payment, IsLaidOutNoteByNote) {
    // Each note is written as value@x. For 130.5 the notes come to 100 + 20 + 10 + 1 = 131; totals
    // of 0.5 and 150.5 get no notes.
    const std::pair<float, const char*> rows[] = {
        {0.5f, ""},
        {1, "1@350 "},
        {5.5f, "10@350 "},
        {10.5f, "10@350 1@390 "},
        {30, "20@350 10@400 "},
        {30.5f, "20@350 10@390 1@430 "},
        {35.5f, "20@350 20@400 "},
        {100, "50@350 50@390 "},
        {125, "50@350 50@390 20@430 1@470 1@510 1@540 1@580 1@610 "},
        {130, "50@350 50@390 20@430 10@470 "},
        {130.5f, "100@350 20@390 10@430 1@470 "},
        {145.5f, "100@350 50@390 "},
        {150.5f, ""},
    };
    for (const auto& [total, expected] : rows) {
        std::string laid;
        for (const auto& note : PaymentTable::notesFor(total)) laid += formatted("%d@%d ", note.value, int(note.x));
        EXPECT_EQ(laid, expected) << total;
    }
}

using Drawer = GameTest;

TEST_F(Drawer, EveryTotalIsPaidAndChangedToTheHalfUnit) {
    const CounterStyle style{};
    // Indexed by twice the change, which runs from 0 to 4.5 in halves: change of 1.5 is entry 3,
    // 120 frames.
    const int framesUntilReceipt[] = {60, 120, 120, 120, 150, 150, 210, 210, 270, 270};
    for (float total = 1; total <= 150; total += 0.5f) {
        SCOPED_TRACE(total);
        Node& counter = *screen().add(std::make_shared<Node>());
        CashDrawer drawer(counter, *addSprite(counter, "counterScene/machine.png", {}), style);
        drawer.showCurrencyNote(total);
        for (const auto& note : PaymentTable::notesFor(total)) {
            // No payment counts as complete while a note is still untapped.
            EXPECT_FALSE(drawer.takeCompletedPayment());
            EXPECT_TRUE(drawer.tapNote({note.x, 199}));
        }
        const float balance = drawer.takeCompletedPayment().value() - total;
        const int lastDigit = int(std::ceil(total)) % 10;
        // A total of 5.5 rounds up to 6, whose last digit is above 5, so 10 is paid; 130.5 is paid
        // with 131.
        EXPECT_EQ(total + balance, lastDigit <= 5 ? std::ceil(total) : std::ceil(total / 10) * 10);

        const long start = frames;
        bool hasReceipt = false;
        drawer.giveChangeToCustomer(balance, [&] { hasReceipt = true; });
        waitUntil([&] { return hasReceipt; });
        EXPECT_EQ(frames - start, framesUntilReceipt[int(balance * 2)]);

        float handedBack = 0;
        for (const Sprite* piece : all("counterScene/cashBox/*")) {
            if (middleOf(*piece).x < 400) handedBack += piece->picturePath().ends_with("/50c.png") ? 0.5f : 1;
        }
        EXPECT_EQ(handedBack, balance);
        // Without this the search for pieces under the next total would also find these.
        counter.removeFromParent();
    }
}

} // namespace
} // namespace support
