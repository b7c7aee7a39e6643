/*
 * Plays the game from end to end in two ways. One test wins all 45 levels of both modes from an
 * empty store and compares the sums on disk with a ledger kept outside the game, from its log
 * lines and sound requests. The other drives the game to a seeded spot, mashes it with a burst of
 * input and then demands that the level or interlude can still be finished. Rig, opening and
 * masher share one seed, so a failure repeats from that number.
 */
#include <cstdlib>

#include "game/checkout/CheckoutScene.h"
#include "game/menus/LevelList.h"
#include "game/menus/MainScene.h"
#include "game/menus/ResultScreens.h"
#include "game/menus/SceneSelection.h"
#include "game/shopping/CustomerShoppingScene.h"
#include "game/upkeep/RecyclingScene.h"
#include "game/upkeep/ShoppingScene.h"
#include "support/GameTest.h"
#include "support/Masher.h"

namespace support {
namespace {

using namespace game;

/// Keeps the books from outside: cash from the prices of what is bagged, coins from how long each customer waited.
class Accountant {
public:
    // Both callbacks hold this, so they must not fire once the object is gone. The Accountant of
    // the second mode puts its own in their place before that mode is chosen.
    Accountant(Rig& rig, Player& player) : rig(rig) {
        player.onItemBagged = [this](float price) { basket += price; };
        rig.onFrame = [this] { watch(); };
    }

    int cash = 0;
    int coins = 0;

private:
    void watch() {
        // Each customer's arrival is logged: by the tag in the aisles, by the first item on the direct till's belt.
        for (const std::string& line : std::exchange(rig.log, {})) {
            if (line == "level completed...") leftTheAislesAt = rig.frames;
            if (line.starts_with("Customer Tag")) arrivedAt = rig.frames;
            if (line == "loop count :0" && rig.find("buttons/savetime/button.png") &&
                !rig.isOn<CustomerShoppingScene>()) {
                arrivedAt = rig.frames;
            }
        }
        for (const std::string& request : rig.takeRequests()) {
            // The fraction is cut per customer, not carried on: items at 7.5 and 5.25 add 12 to
            // cash, and the basket starts again at zero.
            if (request == "play sounds/customer served - 3.mp3") cash += int(std::exchange(basket, 0.f));
            if (request == "play sounds/coins.mp3")
                coins += coinsAfter(std::min(leftTheAislesAt, rig.frames) - arrivedAt);
        }
    }

    // Six frames are a tenth of a second, and the division drops the rest: 905 frames make 150
    // tenths and earn 3 coins, 906 make 151 and earn 2. From 3006 frames on nothing is earned.
    static int coinsAfter(long frames) {
        const long tenths = frames / 6;
        return tenths <= 150 ? 3 : tenths <= 300 ? 2 : tenths <= 500 ? 1 : 0;
    }

    Rig& rig;
    float basket = 0;
    long arrivedAt = 0;
    // Until an exit from the aisles is logged this stays above any frame number, so the wait runs
    // to the moment of the coins. After an exit at frame 1500, coins at 4000 count from an arrival
    // at 600 as 900 frames, not 3400.
    long leftTheAislesAt = std::numeric_limits<long>::max();
};

TEST(WholeGame, IsWonFromAnEmptyStoreAndTheBooksAddUp) {
    Rig rig;
    Player player(rig);
    int interludes = 0;
    for (const Mode* mode : {&directMode, &shopMode}) {
        const Accountant books(rig, player);
        // A fixed seed gives the same waits on each run. They lie between 0 and 54 seconds, and
        // more than 50 costs the last coin.
        std::mt19937 dawdle(1);
        player.chooseMode(*mode);
        for (int level = 1; level <= 45; ++level) {
            // Has to be read before the next call, which plays through the interlude to the level
            // list.
            interludes += rig.isOn<ShoppingScene>();
            player.playUntilOn<LevelList>();
            player.tapLevel(level);
            // The last customer is kept waiting, so that every size of reward occurs.
            const std::string allButOne = std::to_string(mode->levelInfo->getNumOfCustomer() - 1);
            player.playUntil([&] { return rig.textsOn("buttons/topBar.png").front() == allButOne; });
            rig.wait(Seconds(dawdle() % 55));
            player.finishLevel();
            ASSERT_TRUE(rig.isOn<WinScreen>()) << "level " << level;
            player.follow(level < 45 ? "buttons/next.png" : "buttons/home.png");
        }
        EXPECT_EQ(rig.onDisk(mode->keys.totalCash), books.cash);
        EXPECT_EQ(rig.onDisk(mode->keys.cash), books.cash);
        EXPECT_EQ(rig.onDisk(mode->keys.coins), books.coins);
    }
    // Winning a level stores the number of the next, so the 45th win leaves 46 in both modes.
    EXPECT_EQ(rig.onDisk("1"), 46);
    EXPECT_EQ(rig.onDisk("9"), 46);
    EXPECT_EQ(interludes, 5);
}

/// Brings the game to where the mashing begins. Each takes a number that says how far in.
using Opening = void (*)(Rig&, Player&, int depth);

void playOn(Rig& rig, Player& player, Seconds time) {
    const long until = rig.frames + long(time * 60);
    player.playUntil([&] { return rig.frames >= until || rig.isOn<ResultScreen>() || rig.isOn<LevelList>(); });
}

void inMenus(Rig& rig, Player& player, int depth) {
    store().set("1", 22);
    store().set("9", 22);
    if (depth % 4 == 1) player.follow("main/play.png");
    if (depth % 4 > 1) player.chooseMode(depth % 4 == 2 ? shopMode : directMode);
    rig.step();
}

void onResultScreen(Rig& rig, Player& player, int depth) {
    using enum SceneName;
    player.startLevel(depth % 2 ? shopMode : directMode, 10);
    // The parity of depth picks the mode above and the table repeats it, so the screen fits the
    // level behind it: depth 2 starts a direct level and cuts to DirectWon.
    SceneChange::cutTo(std::array{DirectLost, ShopLost, DirectWon, ShopWon}[depth % 4]);
    rig.settle();
}

void atDirectTill(Rig& rig, Player& player, int depth) {
    player.startLevel(directMode, 1 + depth % 3);
    playOn(rig, player, depth * 0.3);
}

void inAisles(Rig& rig, Player& player, int depth) {
    player.startLevel(shopMode, 1);
    playOn(rig, player, depth * 0.15);
}

void atShopTill(Rig& rig, Player& player, int depth) {
    player.startLevel(shopMode, 1 + depth % 3);
    player.playUntilOn<CheckoutScene>();
    playOn(rig, player, depth * 0.25);
}

/// Every task has its share of the depths, however short it is.
void inUpkeep(Rig& rig, Player& player, int depth) {
    constexpr const char* kSigns[] = {"repair scene/grid/3.png",  "repair scene/s1/fire.png",
                                      "repair scene/s2/saw.png",  "repair scene/s2/repair.png",
                                      "repair scene/s3/spry.png", "repair scene/s5/pump.png",
                                      "repair scene/s5/7_03.png", "dustBin/bin1.png"};
    player.chooseMode(shopMode);
    player.playUntil([&] { return rig.find(kSigns[depth % std::size(kSigns)]) != nullptr; });
    // Whole division comes first, so eight neighbouring depths share one delay: depth 29 waits for
    // the sixth sign, then plays 29 / 8 = 3 halves, 1.5 seconds.
    playOn(rig, player, depth / std::size(kSigns) * 0.5);
}

void atRecycling(Rig& rig, Player& player, int depth) {
    player.chooseMode(shopMode);
    player.playUntilOn<RecyclingScene>();
    playOn(rig, player, depth * 0.09);
}

/// Finishes the level or the interlude that the game is in; from a menu, goes on to one.
void finishWhateverThisIs(Rig& rig, Player& player) {
    // Lets a scene change that the mashing set off come to its end. The checks below follow the
    // way through the menus, so their order matters: one step can lead to the scene that a later
    // one asks for.
    rig.wait(1);
    rig.settle();
    if (rig.isOn<ResultScreen>()) player.follow("buttons/next.png");
    if (rig.isOn<MainScene>()) player.follow("main/play.png");
    if (rig.isOn<SceneSelection>()) {
        rig.tap("sceneselection/1.png");
        rig.wait(1);
    }
    if (rig.isOn<ShoppingScene>() || rig.isOn<RecyclingScene>()) return player.playUntilOn<SelectionScene>();
    if (rig.isOn<LevelList>()) {
        if (rig.find("setting btns/home/1.png")) rig.tap("setting btns/menue/1.png");
        player.tapLevel(1);
    }
    player.finishLevel();
    EXPECT_TRUE(rig.isOn<WinScreen>());
}

// Text that is no number reads as 0, so MASH_BURSTS=x runs no burst at all.
int setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

struct Mashed : testing::TestWithParam<std::pair<const char*, Opening>> {};

INSTANTIATE_TEST_SUITE_P(, Mashed,
                         testing::Values(std::pair("Menus", &inMenus), std::pair("Results", &onResultScreen),
                                         std::pair("DirectTill", &atDirectTill), std::pair("Aisles", &inAisles),
                                         std::pair("ShopTill", &atShopTill), std::pair("Upkeep", &inUpkeep),
                                         std::pair("Recycling", &atRecycling)),
                         [](const auto& info) { return info.param.first; });

// MASH_SEED and MASH_BURSTS in the environment repeat one failure, or run far longer.
TEST_P(Mashed, GameCanStillBeFinished) {
    constexpr int kEventsInABurst = 1000;
    const int firstSeed = setting("MASH_SEED", 1);
    for (int seed = firstSeed; seed < firstSeed + setting("MASH_BURSTS", 48); ++seed) {
        // Printed beforehand, since a sanitizer ends the program without a word from the test.
        std::fprintf(stderr, "MASH_SEED=%d\n", seed);
        Rig rig(seed);
        Player player(rig);
        // 37 shares no factor with 96, so 96 seeds in a row reach every depth once: seeds 1, 2 and
        // 3 give 37, 74 and 15.
        GetParam().second(rig, player, seed * 37 % 96);
        Masher(rig, seed).burst(kEventsInABurst);
        finishWhateverThisIs(rig, player);
        ASSERT_FALSE(HasFailure()) << "MASH_SEED=" << seed;
    }
}

} // namespace
} // namespace support
