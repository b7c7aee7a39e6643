/*
 * Plays the first level of direct mode through a simulated player and checks the customers'
 * purchases, the timing between sales, the reward and the level's end. A Rig is one running game
 * that moves on frame by frame, 60 to the second; the Player acts on it, and the checks read its
 * sprites, labels, recorded requests and stored values.
 */
#include <set>

#include "game/checkout/DirectCashRegisterScene.h"
#include "game/menus/ResultScreens.h"
#include "support/GameTest.h"

namespace support {
namespace {

using namespace game;

constexpr const char* kItems = "counterScene/bagItems/*";
constexpr const char* kServed = "play sounds/customer served - 3.mp3";

struct DirectCheckout : GameTest {
    DirectCheckout() { player.startLevel(directMode, 1); }
};

TEST(DirectCustomers, AreAnyOfFivePeopleWithTwoToSixOfTheFirstNinetyItems) {
    std::set<size_t> counts;
    std::set<int> characters, items;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Rig rig(seed);
        Player(rig).startLevel(directMode, 1);
        characters.insert(rig.find("customers/*")->tag());
        counts.insert(rig.all(kItems).size());
        for (const Sprite* item : rig.all(kItems)) items.insert(item->tag());
    }
    EXPECT_THAT(characters, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(counts, ElementsAre(2, 3, 4, 5, 6));
    EXPECT_GT(items.size(), 60u);
    EXPECT_LE(*items.rbegin(), 90);
}

TEST_F(DirectCheckout, NothingCanBePickedWhileACustomerWalksIn) {
    for (int customer = 1; customer <= 2; ++customer) {
        waitUntil([this] { return all(kItems).size() > 1; });
        player.type(Player::priceOf(*all(kItems).back()));
        player.pressKey("plus");
        takeRequests();
        drag({127.5f, 115}, {562, 262}); // The pile lies behind the calculator; this is between two columns of keys.
        EXPECT_THAT(takeRequests(), IsEmpty());
        player.playUntil([this] { return timesAsked(kServed) > 0; });
    }
    player.finishLevel();
    EXPECT_TRUE(isOn<LevelCompleted2>());
}

TEST_F(DirectCheckout, NextCustomerComesFourSecondsAfterASaleAndStandsTwoLater) {
    // Measures from the sale, with soldAt at 0 until there is one: the bag stays empty for 240
    // frames (4 s), the reward shows from frame 48 (0.8 s), and the bar is not there before frame
    // 360 (6 s).
    onFrame = [this, soldAt = 0L]() mutable {
        if (soldAt == 0 && timesAsked(kServed) == 1) soldAt = frames;
        if (soldAt == 0 || frames - soldAt > 360) return;
        const long since = frames - soldAt;
        EXPECT_EQ(all(kItems).empty(), since < 240) << since;
        EXPECT_EQ(calculator().empty(), since >= 240) << since;
        EXPECT_EQ(find("buttons/bar.png") != nullptr, since == 360) << since;
        EXPECT_EQ(topBar()[3], since < 48 ? "0" : "3") << since;
    };
    player.playUntil([this] { return timesAsked(kServed) == 1; });
    wait(6);
    EXPECT_EQ(topBar().front(), "1");
}

TEST(DirectReward, GoesByThePatienceLeftWhenTheCoinsArrive) {
    // The first row finds out how long this customer's sale takes.
    Seconds sale = 0;
    // The coins count about 0.8 s after the sale, so 45.5 has sunk to 44.7 and gives 2, not 3. At
    // 10.5 a coin still flies, but 9.7 is left when it arrives and it earns nothing.
    const struct {
        Seconds patienceAtTheSale;
        int coins;
        bool coinsFly;
    } rows[] = {{0, 3, true}, {45.5, 2, true}, {31.5, 2, true}, {20, 1, true}, {10.5, 0, true}, {9.5, 0, false}};
    for (const auto& row : rows) {
        Rig rig;
        Player player(rig);
        player.startLevel(directMode, 1);
        rig.waitUntil([&] { return player.itemOnBelt(); });
        const long start = rig.frames;
        player.playUntil([&] { return !player.notesOnCounter().empty(); });
        // Delays the sale until the wanted patience is left: with a sale of 8 s, the 45.5 row
        // waits 60 - 45.5 - 8 = 6.5 s.
        if (sale > 0) rig.wait(60 - row.patienceAtTheSale - sale);
        player.playUntil([&] { return rig.timesAsked(kServed) > 0; });
        if (sale == 0) sale = Seconds(rig.frames - start) / 60;
        rig.wait(1);
        EXPECT_EQ(rig.onDisk(DirectCashRegisterScene::COINS_EARNED), row.coins) << row.patienceAtTheSale;
        EXPECT_EQ(rig.timesAsked("play sounds/coins.mp3"), row.coinsFly) << row.patienceAtTheSale;
    }
}

TEST(DirectLevelEnd, AndTheClockMayFallDueWithinOneCrossFadeAndTheFirstStands) {
    int won = 0, lost = 0;
    // Moves the last sale in steps of 0.2 s across the clock's end.
    for (int pause = 0; pause < 7 * 60; pause += 12) {
        Rig rig;
        Player player(rig);
        player.startLevel(directMode, 1);
        player.playUntil([&] { return rig.timesLogged("currency array size = 0") == 2; });
        rig.waitUntil([&] { return rig.textsOn("buttons/topBar.png").back() == "10"; }, 100);
        rig.step(pause);
        player.finishLevel();
        const bool isWon = rig.isOn<WinScreen>();
        ++(isWon ? won : lost);
        EXPECT_EQ(store().get("9"), isWon ? 2 : 1) << pause;
        EXPECT_EQ(store().get("12") > 0, isWon) << pause;
        EXPECT_EQ(rig.timesAsked("host showAdmobInterstitial"), 1) << pause;
    }
    // Too few of either outcome would mean the sweep missed the moment where they meet.
    EXPECT_TRUE(won > 2 && lost > 2) << won << " won, " << lost << " lost";
}

} // namespace
} // namespace support
