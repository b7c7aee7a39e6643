// The level clock, the patience and the time window, in both scenes that have them.

#include "game/menus/MainScene.h"
#include "game/menus/ResultScreens.h"
#include "support/GameTest.h"

namespace support {
namespace {

using namespace game;

constexpr const char* kOpen = "buttons/savetime/button.png";
constexpr const char* kClose = "buttons/savetime/close.png";
constexpr const char* kTicking = "sounds/clock ticking.mp3";

class Clock : public GameTest, public testing::WithParamInterface<Mode*> {
protected:
    // The mode member has its own initialiser, so it is set before this body runs although it is
    // declared below.
    Clock() { player.startLevel(mode, 1); }

    int timeShown() const { return std::stoi(topBar().back()); }
    // Waits for equality, so it has to be called while the clock still shows more.
    void waitForTime(int seconds) {
        waitUntil([&] { return timeShown() == seconds; }, 500);
    }

    Mode& mode = *GetParam();
};

INSTANTIATE_TEST_SUITE_P(, Clock, testing::Values(&directMode, &shopMode),
                         [](const auto& info) { return info.param == &shopMode ? "Shop" : "Direct"; });

TEST_P(Clock, WarnsAtSixtyTicksFromTwentyAndLosesTheLevelAtZero) {
    const int levelTime = timeShown();
    waitForTime(61);
    takeRequests();
    waitForTime(60);
    EXPECT_THAT(takeRequests(), ElementsAre("play sounds/hurryuptime.mp3"));
    waitForTime(20);
    EXPECT_THAT(takeRequests(), ElementsAre(std::string("play ") + kTicking));
    // Twenty ticks of 60 frames bring the clock from 20 to 0. The change to the result screen is
    // settled afterwards, so the shown time can still be read.
    step(20 * 60);
    EXPECT_EQ(timeShown(), 0);
    EXPECT_EQ(takeRequests().front(), std::string("stop ") + kTicking);
    settle();
    EXPECT_TRUE(&mode == &shopMode ? isOn<GameOver>() : isOn<GameOver2>());
    EXPECT_EQ(store().get(mode.keys.openLevel), 1);

    player.follow("buttons/replay.png");
    EXPECT_EQ(timeShown(), levelTime);
    player.finishLevel();
    EXPECT_TRUE(isOn<WinScreen>());
}

TEST_P(Clock, OffersSellTimeOnlyToAWalletThatCanPay) {
    const std::tuple<const char*, int, int> offers[] = {{"1", 2, 30}, {"2", 4, 60}, {"3", 6, 120}};
    for (const auto& [number, cost, seconds] : offers) {
        const std::string offer = formatted("buttons/savetime/%s.png", number);
        const int before = timeShown();
        // One coin short: the offer is refused and the window stays open. With the exact cost it
        // closes and the wallet is empty.
        store().set(mode.keys.coins, cost - 1);
        tap(kOpen);
        tap(offer);
        EXPECT_TRUE(find(kClose));

        store().set(mode.keys.coins, cost);
        tap(offer);
        EXPECT_FALSE(find(kClose));
        EXPECT_EQ(onDisk(mode.keys.coins), 0);
        EXPECT_EQ(timeShown(), before) << "until the next tick";
        wait(1);
        // The bought time joins at a tick that also takes its own second: 100 with the 30 second
        // offer shows 129.
        EXPECT_EQ(timeShown(), before + seconds - 1);
        EXPECT_EQ(timesLogged(formatted("coins btn %s...", number)), 1);
    }
}

TEST_P(Clock, WindowStopsTheClockItsTickingAndPlayButNotThePatience) {
    wait(3);
    tap(kOpen);
    const int timeBefore = timeShown();
    const float barBefore = find("buttons/bar.png")->scale().x;
    wait(30);
    EXPECT_EQ(timeShown(), timeBefore);
    // Half the bar in 30 seconds: patience runs on behind the window though the clock stands.
    EXPECT_NEAR(find("buttons/bar.png")->scale().x, barBefore - 0.5f, 0.001);

    // An item with its price entered could be picked, so a refusal below comes from the window.
    // Where no item lies on a belt, this is skipped.
    if (player.itemOnBelt()) {
        player.type(Player::priceOf(*player.itemOnBelt()));
        player.pressKey("plus");
    }
    takeRequests();
    for (const Vec2 point : {Vec2{430, 60}, Vec2{915, 40}, Vec2{407, 416}}) tap(point);
    EXPECT_THAT(takeRequests(), IsEmpty()) << "no item, walk button or shelf answers";

    tap(kClose);
    waitForTime(15);
    EXPECT_NEAR(find("buttons/bar.png")->scale().x, 0, 0.001);
    takeRequests();
    tap(kOpen);
    tap(kClose);
    step(58);
    EXPECT_EQ(timeShown(), 15);
    step();
    EXPECT_EQ(timeShown(), 14);
    // The list is complete: the ticking stops for the window, and closing it does not start the
    // sound again.
    EXPECT_THAT(takeRequests(), ElementsAre(std::string("stop ") + kTicking, "play sounds/btnclick.wav"));
}

TEST_P(Clock, TickingEndsWhenHomeHasLeftTheLevel) {
    waitForTime(20);
    openSettings();
    takeRequests();
    tap("setting btns/home/1.png");
    // Taken before the scene change is over, to tell what the tap on home asks for from what
    // leaving the level asks for.
    const Lines untilTheChange = takeRequests();
    settle();
    EXPECT_TRUE(isOn<MainScene>());
    EXPECT_THAT(untilTheChange, Not(Contains(std::string("stop ") + kTicking))) << "the level still runs";
    EXPECT_THAT(takeRequests(), ElementsAre(std::string("stop ") + kTicking));
}

TEST_P(Clock, TickingEndsWithTheLevel) {
    // With one customer left, the level can be won in the last 20 seconds, while the sound is
    // still running.
    player.playUntil([this] { return topBar().front() == "1"; });
    waitForTime(20);
    player.finishLevel();
    EXPECT_TRUE(isOn<WinScreen>());
    EXPECT_EQ(timesAsked(std::string("stop ") + kTicking), 1);
}

} // namespace
} // namespace support
