/*
 * Checks the way from the title screen through the choice of mode to the level list. The title
 * tests start from a launched game and look at requests, animation and keys. The mode and level
 * tests store how far the player has got, then choose a mode and see which screen follows, which
 * levels show and what a tap on one records; the stored value has to be set before the list is
 * built.
 */
#include <climits>

#include "game/common/BuildSettings.h"
#include "game/menus/LevelList.h"
#include "game/menus/MainScene.h"
#include "game/menus/SceneSelection.h"
#include "game/upkeep/ShoppingScene.h"
#include "support/GameTest.h"

namespace support {
namespace {

using namespace game;

constexpr const char* kClick = "play sounds/btnclick.wav";
constexpr const char* kBanner = "host showAddBanner";

using Title = GameTest;

TEST_F(Title, OpensInANewViewWithItsMusic) {
    EXPECT_TRUE(isOn<MainScene>());
    EXPECT_THAT(takeRequests(), ElementsAre("view Tolvane", kBanner, "stop music", "music sounds/mainmusic.mp3"));
    EXPECT_EQ(machine.viewFormat, (SurfaceFormat{8, 8, 8, 8, 24, 8}));
    EXPECT_THAT(log, ElementsAre(testing::StartsWith("D/main: ")));

    game.launch();
    EXPECT_THAT(takeRequests(), Not(Contains("view Tolvane"))) << "a view that exists is used";
}

TEST_F(Title, NameDropsInAndThenRestsFourSecondsInEight) {
    // Each wait adds to the one before. The name is down at 2 s, still down at 4, up at 6, down
    // from 8 to 12 and halfway up at 13: it rests for four of each eight seconds, and the drop-in
    // takes up the first two seconds of the first rest.
    const std::pair<Seconds, float> heights[] = {{0, 892.76f}, {2, 492.76f}, {2, 492.76f}, {2, 892.76f},
                                                 {2, 492.76f}, {4, 492.76f}, {1, 692.76f}};
    for (const auto& [later, y] : heights) {
        wait(later);
        EXPECT_NEAR(middleOf("main/text.png").y, y, 0.01) << "at frame " << frames;
    }
}

TEST_F(Title, StoreButtonsAndKeysAskTheHost) {
    takeRequests();
    tap("main/Rate-Us.png");
    tap("main/More-Games.png");
    game.releaseKey(42);
    game.releaseKey(6);
    const std::string open = "host openURL ";
    // Two keys are released and two presses are logged, yet just one exit dialogue is asked for.
    EXPECT_THAT(takeRequests(), ElementsAre(kClick, open + BuildSettings::kRateUsAddress, kClick,
                                            open + BuildSettings::kMoreGamesAddress, "host showExitDialogue"));
    EXPECT_EQ(timesLogged("You pressed back button"), 2);
    EXPECT_TRUE(isOn<MainScene>());
}

TEST(ModeChoice, ShopModeLeadsIntoTheInterludeBeforeLevelOneAndEveryTenth) {
    // The stored number decides: 1 and the multiples of ten, 0 among them, lead to ShoppingScene,
    // while -3 and INT_MAX, which ends in 7, go straight to the list.
    const std::pair<int, bool> cases[] = {{0, true},   {1, true},  {2, false},  {9, false},  {10, true},
                                          {11, false}, {40, true}, {46, false}, {-3, false}, {INT_MAX, false}};
    for (const auto& [openLevel, isUpkeepDue] : cases) {
        Rig rig;
        store().set(SelectionScene::UNLOCK_LEVEL_NUM, openLevel);
        Player(rig).chooseMode(shopMode);
        EXPECT_TRUE(isUpkeepDue ? rig.isOn<ShoppingScene>() : rig.isOn<SelectionScene>()) << openLevel;
    }
}

TEST(ModeChoice, TwoBouncesThatEndTogetherBuildOneScene) {
    Rig rig;
    Player(rig).follow("main/play.png");
    rig.takeRequests();
    rig.tapTogether(rig.middleOf("sceneselection/1.png"), rig.middleOf("sceneselection/2.png"));
    rig.step(9);
    EXPECT_FALSE(stage().isChanging());
    rig.wait(1);
    EXPECT_TRUE(rig.isOn<SelectionScene2>());
    // A single banner request shows that one scene was built for the two clicks.
    EXPECT_THAT(rig.takeRequests(), ElementsAre(kClick, kClick, kBanner));
}

int shownLevels(const Rig& rig) {
    int count = 0;
    for (const Sprite* window : rig.all("selectionScene/window*")) {
        count += int(std::ranges::count_if(window->children(), &Node::isVisible));
    }
    return count;
}

TEST(Levels, AreOpenUpToTheModesOwnStoredValueWhateverThatIs) {
    // The number of open levels is held between 1 and 45: -7 gives 1, and 46 and INT_MAX give 45.
    const std::pair<int, int> cases[] = {{-7, 1}, {0, 1}, {2, 2}, {16, 16}, {45, 45}, {46, 45}, {INT_MAX, 45}};
    for (const auto& [stored, open] : cases) {
        Rig rig;
        // A different number under the other mode's key: a list that read it would show 33 levels.
        store().set("1", 33);
        store().set("9", stored);
        Player(rig).chooseMode(directMode);
        EXPECT_EQ(shownLevels(rig), open) << stored;
        EXPECT_TRUE(rig.find(formatted("selectionScene/%d.png", open)));
    }
}

TEST(Levels, TapFillsTheModesRecordFromTheTable) {
    const struct {
        int level, customers, shopTime, directTime;
    } rows[] = {{1, 2, 140, 100},  {2, 2, 130, 100},  {5, 2, 120, 100},  {6, 3, 130, 150},  {7, 3, 140, 160},
                {10, 3, 120, 150}, {11, 4, 160, 200}, {20, 5, 200, 250}, {21, 6, 240, 300}, {30, 7, 300, 350},
                {31, 8, 350, 400}, {36, 9, 450, 450}, {45, 10, 500, 500}};
    for (const auto& row : rows) {
        for (const bool isShop : {true, false}) {
            Rig rig;
            Player(rig).startLevel(isShop ? shopMode : directMode, row.level);
            const std::string time = std::to_string(isShop ? row.shopTime : row.directTime);
            // The second label is the number of customers and the last the seconds, so level 6
            // reads 3 and 130 in shop mode.
            EXPECT_THAT(rig.textsOn("buttons/topBar.png"),
                        ElementsAre("0", std::to_string(row.customers), "0", "0", time));
            EXPECT_EQ(SelectionScene::levelInfo->getLevelNum(), isShop ? row.level : 1);
            EXPECT_EQ(SelectionScene2::levelInfo->getLevelNum(), isShop ? 1 : row.level);
            EXPECT_EQ(rig.timesAsked("host hideAddBanner"), 1);
        }
    }
}

struct List : GameTest {
    List() {
        // Seven levels are open, so level 8 is the first closed one. Requests made on the way here
        // are dropped, which lets each test see its own.
        store().set("9", 7);
        player.chooseMode(directMode);
        takeRequests();
    }

    std::vector<float> windowPlaces() const {
        std::vector<float> places;
        for (const Sprite* window : all("selectionScene/window*")) places.push_back(window->x());
        return places;
    }

    // Fixed points, since an arrow is missing on the first and on the last page and its place must
    // still be tapped.
    const Vec2 nextArrow{751, 348};
    const Vec2 previousArrow{31, 348};
};

TEST_F(List, ClosedLevelDoesNothingAndOfTwoLevelsAtOnceTheFirstStands) {
    tap(middleOf("selectionScene/7.png") + Vec2{112, 0});
    EXPECT_THAT(takeRequests(), IsEmpty());
    tapTogether(middleOf("selectionScene/7.png"), middleOf("selectionScene/2.png"));
    // Level 7 was tapped first; level 2 leaves neither a click nor a record behind.
    EXPECT_EQ(SelectionScene2::levelInfo->getLevelNum(), 7);
    EXPECT_THAT(takeRequests(), ElementsAre(kClick, "host hideAddBanner", "play sounds/game start.mp3"));
}

TEST_F(List, QuickArrowTapsParkEveryWindowAndNeverLeaveTheThreePages) {
    tap(nextArrow);
    EXPECT_THAT(takeRequests(), ElementsAre("play sounds/sparkle.wav", kClick));
    for (int i = 0; i < 3; ++i) tapTogether(nextArrow, nextArrow);
    wait(1);
    // Seven taps turn two pages: the windows already passed are parked at the left, and the third
    // stands in view.
    EXPECT_THAT(windowPlaces(), ElementsAre(-337.5f, -337.5f, 394.78818f));
    EXPECT_THAT(middleOf("selectionScene/arrow.png"), IsNear(Vec2{31.515f, 347.836f}));

    for (int i = 0; i < 2; ++i) tapTogether(previousArrow, previousArrow);
    wait(1);
    tap(previousArrow);
    EXPECT_THAT(windowPlaces(), ElementsAre(394.78818f, 1297.5f, 1297.5f));
    EXPECT_EQ(all("selectionScene/arrow.png").size(), 1u);
    EXPECT_EQ(timesLogged("touch on btnNextLevel"), 2);
}

} // namespace
} // namespace support
