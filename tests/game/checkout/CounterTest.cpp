// What holds at both tills.

#include <sys/inotify.h>
#include <unistd.h>

#include <climits>

#include "game/checkout/CheckoutScene.h"
#include "game/menus/MainScene.h"
#include "game/menus/ResultScreens.h"
#include "support/GameTest.h"

namespace support {
namespace {

using namespace game;

constexpr const char* kHand = "counterScene/hand.png";
constexpr const char* kPopUp = "counterScene/popUp.png";
constexpr const char* kKeySound = "play sounds/calbtn.mp3";
constexpr const char* kServed = "play sounds/customer served - 3.mp3";
constexpr Vec2 kScanner{430, 115};

/// Counts the files that are moved into a folder while it looks: each is a state of the progress that a program
/// killed there and then would leave.
class WritesInto {
public:
    // A failed init yields -1, which makes adding the watch fail too, so the one check below
    // covers both. Without the non-blocking flag, count would hang once the queue is empty.
    explicit WritesInto(const std::filesystem::path& folder) : watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // Two moves in a row would be told as one, were the drafts not seen to leave in between.
        if (inotify_add_watch(watch, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO) < 0) {
            throw std::runtime_error("cannot watch");
        }
    }
    WritesInto(const WritesInto&) = delete;
    WritesInto& operator=(const WritesInto&) = delete;
    ~WritesInto() { close(watch); }

    // Drains the queue, so a call counts the moves since the one before. The read that finds
    // nothing returns -1 and ends the loop.
    int count() {
        alignas(inotify_event) char events[4096];
        int moves = 0;
        for (ssize_t size; (size = read(watch, events, sizeof events)) > 0;) {
            for (const char* at = events; at < events + size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->mask & IN_MOVED_TO && std::string_view(event->name) == "progress.ini") ++moves;
                // Records differ in length: the name, with its padding, takes len bytes after the
                // fixed part.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return moves;
    }

private:
    int watch;
};

class Counter : public GameTest, public testing::WithParamInterface<Mode*> {
protected:
    /// Until the first item of the first customer lies on the scanner.
    void goToTheTill(int level = 1) {
        player.startLevel(mode, level);
        player.playUntilOn<CheckoutScene>();
        waitUntil([this] { return player.itemOnBelt() && player.itemOnBelt()->position() == kScanner; });
        // Kept for the whole test, so the customer's price is still at hand after this item has
        // left the belt.
        price = Player::priceOf(*player.itemOnBelt());
        takeRequests();
    }

    void enterPrice() {
        player.type(price);
        player.pressKey("plus");
    }

    // Types a price that the customer does have, so that the refusal is down to the moment. The
    // display is read after typing and must survive plus, without a key sound; cancel then clears
    // the entry for whatever is typed next.
    void expectPriceRefused() {
        player.type(price);
        const Lines before = calculator();
        takeRequests();
        player.pressKey("plus");
        EXPECT_EQ(calculator(), before);
        EXPECT_THAT(takeRequests(), Not(Contains(kKeySound)));
        player.pressKey("cancel");
    }

    bool handPointsAt(const char* key) const {
        const Sprite* hand = find(kHand);
        // Without a hand the distance is about 1413, far above the 50 allowed, so the answer is
        // false.
        const Vec2 miss = hand ? Player::fingertipOf(*hand) - middleOf(formatted("counterScene/calculator/%s.png", key))
                               : Vec2{999, 999};
        return std::hypot(miss.x, miss.y) < 50;
    }

    void playUntilPayment() {
        player.playUntil([this] { return !player.notesOnCounter().empty(); });
    }

    void playUntilLastCustomerLeaves() {
        player.playUntil([this] { return timesLogged("cash registery level completed....") > 0; });
    }

    Mode& mode = *GetParam();
    const bool isShop = &mode == &shopMode;
    std::string price;
};

INSTANTIATE_TEST_SUITE_P(, Counter, testing::Values(&directMode, &shopMode),
                         [](const auto& info) { return info.param == &shopMode ? "Shop" : "Direct"; });

TEST_P(Counter, TakesOnlyAPriceOfTheCustomerAndOnlyOncePerItem) {
    goToTheTill();
    drag(kScanner, player.bagOpening());
    EXPECT_EQ(player.itemOnBelt()->position(), kScanner) << "no price yet";
    for (const char* wrong : {"", "99", "."}) {
        player.type(wrong);
        player.pressKey("plus");
        EXPECT_THAT(calculator(), Not(Contains(testing::StartsWith("Total"))));
    }
    enterPrice();
    EXPECT_THAT(calculator(), ElementsAre(formatted("Total = %.1f", std::stod(price))));
    expectPriceRefused();
}

TEST_P(Counter, KeysWithoutAJobOnlySoundAndTheShopsMinusNotEvenThat) {
    goToTheTill();
    for (const char* key : {"total", "minus", "CashReceived"}) player.pressKey(key);
    // Three keys give two sounds at the direct till and one in the shop, where minus is mute.
    EXPECT_EQ(takeRequests(), Lines(isShop ? 1 : 2, kKeySound));
    EXPECT_THAT(calculator(), IsEmpty());
}

TEST_P(Counter, ItemGoesBackWhenLetGoStaysHeldAndFliesIntoTheBagByItself) {
    goToTheTill();
    const auto item = keep(player.itemOnBelt());
    enterPrice();
    takeRequests();
    drag(kScanner, {800, 500});
    EXPECT_EQ(item->position(), kScanner);

    // This press hits nothing, yet the moves carry the item: being let go did not end the hold.
    // Passing the bag's opening starts the flight, which neither moving on nor lifting stops.
    press(kNothingThere);
    move(player.bagOpening());
    move({800, 500});
    lift();
    step(32);
    EXPECT_TRUE(item->parent());
    step();
    EXPECT_FALSE(item->parent());
    EXPECT_EQ(item->position(), isShop ? (Vec2{563.6619f, 323.99997f}) : (Vec2{570.2818f, 327.99997f}));
    EXPECT_THAT(takeRequests(), ElementsAre("play sounds/itempick.mp3", "play sounds/note.wav", "play sounds/note.wav",
                                            "play sounds/sparkle.wav"));

    enterPrice(); // The price of an item that is already in the bag counts too.
    takeRequests();
    tap(item->position());
    EXPECT_THAT(takeRequests(), IsEmpty()) << "a bagged item cannot be picked";

    const Sprite* next = player.itemOnBelt();
    // Short of the scanner at 430, so the item is picked while it still rides; half a second later
    // it must not have been pulled along.
    waitUntil([&] { return next->x() > 280; });
    press(next->position());
    move({300, 500});
    wait(0.5);
    EXPECT_EQ(next->position(), (Vec2{300, 500})) << "picking ends the ride on the belt";
}

TEST_P(Counter, RefusesAPriceDuringAFlightAfterTheLastItemAndBetweenCustomers) {
    goToTheTill();
    enterPrice();
    player.type(price);
    drag(kScanner, player.bagOpening());
    EXPECT_FALSE(find(kHand));
    expectPriceRefused();
    EXPECT_FALSE(find(kHand));

    playUntilPayment();
    expectPriceRefused();
    EXPECT_FALSE(handPointsAt("plus"));

    player.playUntil([this] { return timesAsked(kServed) > 0; });
    expectPriceRefused();
    EXPECT_FALSE(find(kHand));
    player.finishLevel();
    EXPECT_TRUE(isOn<WinScreen>());
}

TEST_P(Counter, HintsLeadThroughASaleOnLevelTwo) {
    goToTheTill(2);
    EXPECT_TRUE(find(kPopUp));
    EXPECT_FALSE(find(kHand));
    player.type(price);
    EXPECT_TRUE(handPointsAt("plus"));
    player.pressKey("plus");
    EXPECT_FALSE(find(kHand) || find(kPopUp));

    playUntilPayment();
    // At the direct till the hand is past 400 at once; in the shop it is not there yet, and a
    // second later it is past 413 at both.
    EXPECT_EQ(find(kHand)->x() > 400, !isShop) << "only at the direct till does the hand jump";
    wait(1);
    EXPECT_GT(find(kHand)->x(), 413);
    player.playUntil([this] { return player.notesOnCounter().empty(); });
    wait(1);
    EXPECT_TRUE(handPointsAt("CashReceived"));
    player.pressKey("CashReceived");
    EXPECT_FALSE(find(kHand));
}

TEST_P(Counter, NoHintIsEverShownFromLevelThree) {
    // Set before the level starts, to cover its first frames too. The ASSERT leaves just this
    // lambda: the test fails but plays on.
    onFrame = [this] { ASSERT_FALSE(find(kHand) || find(kPopUp)); };
    goToTheTill(3);
    player.finishLevel();
}

TEST_P(Counter, CashKeyWorksOnceWhenTheLastNoteIsInTheBox) {
    goToTheTill();
    playUntilPayment();
    EXPECT_FALSE(find("counterScene/machine.png"));
    // std::size counts the closing zero, so 8 skips the seven characters and the blank after them:
    // "Total = 12.5" leaves "12.5".
    const float total = std::stof(calculator().front().substr(std::size("Total =")));
    const auto notes = player.notesOnCounter();
    float paid = 0;
    for (const Sprite* note : notes) {
        // With a note still outside the box the key must do nothing, so the total stays the one
        // line.
        player.pressKey("CashReceived");
        EXPECT_EQ(calculator().size(), 1u);
        paid += float(note->tag());
        tap(note->position());
    }
    player.pressKey("CashReceived");
    player.pressKey("CashReceived");
    // Notes worth 20 for a total of 12.5 show "Balance = 7.5". The second press is ignored, as the
    // single log entry proves.
    EXPECT_EQ(calculator().back(), formatted("Balance = %.1f", paid - total));
    EXPECT_EQ(timesLogged("cash btn click"), 1);

    wait(1);
    for (const Sprite* note : notes) {
        const Vec2 miss = note->position() - middleOf(note->picturePath());
        EXPECT_LT(std::hypot(miss.x, miss.y), 1) << "it lies on its compartment";
    }
    waitUntil([this] { return timesAsked(kServed) > 0; });
    EXPECT_FALSE(find("counterScene/receipt.png"));
    EXPECT_EQ(topBar()[2], std::to_string(int(total)));
}

TEST_P(Counter, CustomerChangesLipsEveryFiveSecondsAndPoseEveryTen) {
    goToTheTill();
    const auto look = [this] {
        std::string parts;
        for (const Sprite* part : all("customers/*")) {
            const std::string name = std::filesystem::path(part->picturePath()).stem();
            const bool changes = name.starts_with("body") || name == "smile" || name == "sad" || name == "normal";
            if (changes && part->parent()->scale().x == 1) parts += name + " ";
        }
        return parts;
    };
    // One look every five seconds: the body changes at 10 and at 20 seconds, while the lips may
    // come out the same again, as at 5.
    for (const char* expected : {"body1 smile ", "body1 smile ", "body2 sad ", "body2 normal ", "body1 smile "}) {
        EXPECT_EQ(look(), expected);
        wait(5);
    }
}

TEST_P(Counter, FirstWinOpensTheNextLevelAndBanksTheCashAndAReplayDoesNeither) {
    goToTheTill(5);
    player.finishLevel();
    // Copied, since the replay overwrites mode.cashEarned.
    const int firstCash = mode.cashEarned, coins = isShop ? 3 : 6;
    const auto stored = [this] {
        const char* keys[2][4] = {{"9", "12", "14", "15"}, {"1", "2", "4", "5"}};
        std::vector<int> values;
        // In order: the open level, the banked cash, the running cash and the coins; false picks
        // the direct row.
        for (const char* key : keys[isShop]) values.push_back(onDisk(key));
        return values;
    };
    EXPECT_GT(firstCash, 0);
    EXPECT_THAT(stored(), ElementsAre(6, firstCash, firstCash, coins));

    player.follow("buttons/replay.png");
    player.finishLevel();
    // With 40 on the first win and 35 on the replay, banked cash stays 40 and running cash is 75.
    // Coins are paid both times.
    EXPECT_THAT(stored(), ElementsAre(6, firstCash, firstCash + mode.cashEarned, 2 * coins));
    EXPECT_THAT(textsOn("buttons/LeveCompleted.png"),
                ElementsAre("2", std::to_string(firstCash), std::to_string(mode.cashEarned), std::to_string(2 * coins),
                            std::to_string(coins)));
}

TEST_P(Counter, WonLevelReachesTheDiskInOneWrite) {
    goToTheTill();
    playUntilLastCustomerLeaves();
    wait(1); // The running cash is saved on its own.
    // Created after that save, so a count of one means that the opened level and the banked cash
    // reached the disk together.
    WritesInto folder(dataFolder.path);
    player.playUntilOn<WinScreen>();
    EXPECT_EQ(folder.count(), 1);
    EXPECT_EQ(onDisk(mode.keys.openLevel), 2);
    EXPECT_EQ(onDisk(mode.keys.totalCash), mode.cashEarned);
}

TEST_P(Counter, StoredSumsLoseNoUnitAndStopAtTheLargestInt) {
    // A float has 24 bits of precision and would hold this as 1,000,000,000, losing the last unit.
    constexpr int kTooLargeForAFloat = 1'000'000'001;
    store().set(mode.keys.cash, kTooLargeForAFloat);
    // One unit of room is left, so earnings of more have to stop at INT_MAX instead of
    // overflowing.
    store().set(mode.keys.totalCash, INT_MAX - 1);
    store().set(mode.keys.coins, INT_MAX - 1);
    goToTheTill();
    player.finishLevel();
    EXPECT_EQ(onDisk(mode.keys.cash), kTooLargeForAFloat + mode.cashEarned);
    EXPECT_EQ(onDisk(mode.keys.totalCash), INT_MAX);
    EXPECT_EQ(onDisk(mode.keys.coins), INT_MAX);
}

TEST_P(Counter, LevelEndThatFallsDueAfterHomeCommitsNothing) {
    goToTheTill();
    // Opened early, since the sale goes on behind the settings: home is then within reach as soon
    // as the last customer has left, while the end of the level is still pending.
    openSettings();
    playUntilLastCustomerLeaves();
    wait(1.6);
    player.follow("setting btns/home/1.png");
    EXPECT_TRUE(isOn<MainScene>());
    EXPECT_EQ(store().get(mode.keys.openLevel), 1);
    EXPECT_EQ(store().get(mode.keys.totalCash), 0);
    EXPECT_EQ(timesAsked("host showAdmobInterstitial"), 0);
}

} // namespace
} // namespace support
