/*
 * Plays the upkeep and recycling stages of the interlude on a headless rig, and checks the sprites
 * that are shown and the requests that reach the platform. The fixture takes the player from the
 * title screen into shop mode; from there a test lets the player act until some picture appears,
 * or sends the touches itself. Sounds are counted in the platform's journal, which takeRequests()
 * empties, so a count covers what was asked since the last such call.
 */
#include "game/menus/LevelList.h"
#include "game/upkeep/RecyclingScene.h"
#include "game/upkeep/ShoppingScene.h"
#include "support/GameTest.h"

namespace support {
namespace {

using namespace game;

constexpr const char* kHand = "counterScene/hand.png";
constexpr const char* kHammer = "repair scene/s1/hammer.png";
constexpr const char* kSaw = "repair scene/s2/saw.png";

struct Interlude : GameTest {
    Interlude() { player.chooseMode(shopMode); }

    // Hidden nodes are not found, so a picture that is already in the tree but not yet visible
    // does not end the play.
    void playUntilShown(const char* picture) {
        player.playUntil([&] { return find(picture) != nullptr; });
    }

    /// With the first piece of garbage and the second both within reach, and the bin at `bin`.
    void expectOneThrowAtATime(Sprite& first, Sprite& second, Vec2 bin) {
        // The piece is asked for its parent after the throw has taken it off the screen, so it is
        // held for the whole check.
        const auto thrown = keep(&first);
        const Vec2 firstHome = first.position(), secondHome = second.position();
        press(middleOf(first));
        move({500, 600});
        // Finger 1 takes the second piece while finger 0 still drags the first. The first must be
        // back home at full opacity within that very frame. Letting go at (500, 600), away from
        // the bin, then sends the second home as well.
        press(middleOf(second), 1);
        EXPECT_EQ(first.position(), firstHome) << "taken over from";
        EXPECT_EQ(first.opacity(), 255);
        move({500, 600}, 1);
        lift(1);
        lift();
        EXPECT_EQ(second.position(), secondHome);

        // A drag lasts three frames and nothing waits in between, so the second drag begins while
        // the first piece is still in flight, and must not move its piece.
        drag(middleOf(first), bin);
        drag(middleOf(second), bin);
        wait(2);
        EXPECT_FALSE(first.parent());
        EXPECT_EQ(second.position(), secondHome) << "picked during a throw";
    }
};

TEST_F(Interlude, IsPlayedThroughByFollowingTheHandsInEitherOrderTwiceInOneRun) {
    // Both rounds share one run of the game, so whatever the first leaves in static arrays is
    // still there in the second.
    for (const bool rightFirst : {false, true}) {
        player.takesRightTargetFirst = rightFirst;
        // Taking the requests also empties the journal. Without that the sound counts below would
        // add up over both rounds.
        EXPECT_EQ(takeRequests().back(), "host showAddBanner");
        playUntilShown("repair scene/s1/fire.png");
        player.act();
        // The screen is 960 wide, so 480 is its middle: once the right-hand target is done, the
        // remaining hand is in the left half.
        EXPECT_EQ(find(kHand)->x() < 480, rightFirst) << "the other weld is left";
        player.playUntilOn<RecyclingScene>();
        EXPECT_EQ(player.garbage().size(), 7u);
        player.playUntilOn<SelectionScene>();

        const std::pair<const char*, int> sounds[] = {{"hammering.mp3", 3 * 2 + 8 * 2},
                                                      {"fizzle.mp3", 3},
                                                      {"spray.mp3", 4 + 12},
                                                      {"pump.wav", 2 * 3},
                                                      {"metal_bin_lid_close.mp3", 2 * 7}};
        for (const auto& [sound, times] : sounds) EXPECT_EQ(timesAsked(formatted("play sounds/%s", sound)), times);
        EXPECT_EQ(timesAsked("host showAddBanner"), 1) << "by the list; the recycling stage asks for nothing";
        EXPECT_THAT(ShoppingScene::DustBinItemsArray, IsEmpty());
        // Each round adds seven pieces and the earlier ones stay: 7 after the first round, 14
        // after the second.
        EXPECT_EQ(RecyclingScene::fruitsArray.size(), rightFirst ? 14u : 7u);

        openSettings();
        player.follow("setting btns/home/1.png");
        player.chooseMode(shopMode);
    }
    game.enterBackground();
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder.path)) << "the interlude stores nothing";
}

TEST_F(Interlude, OnlyThePulsingButtonAnswersAndASwingingHammerCannotBeTaken) {
    // Drops the requests made on the way here, so that the next check sees only those of the four
    // taps.
    takeRequests();
    for (const int button : {1, 2, 4, 5}) tap(formatted("repair scene/grid/%d.png", button));
    EXPECT_THAT(takeRequests(), IsEmpty());
    tap("repair scene/grid/3.png");
    tap("repair scene/grid/3.png");
    EXPECT_EQ(takeRequests().size(), 1u);

    // The first drag sets the hammer swinging; the second follows at once and must not carry it
    // off.
    drag(middleOf(kHammer), Player::fingertipOf(*find(kHand)));
    drag(middleOf(kHammer), Player::fingertipOf(*find(kHand)));
    EXPECT_EQ(find(kHammer)->position(), (Vec2{153.80286f, 154}));
    // The post straightens in steps: it still leans by 5 after 1.5 s and stands upright after 3 s.
    for (const float tilt : {5.f, 0.f}) {
        wait(1.5);
        EXPECT_EQ(find("repair scene/s1/r1.png")->rotation(), tilt);
    }
}

TEST_F(Interlude, ShopIsLeftMended) {
    playUntilShown("dustBin/bin1.png");
    wait(1);
    EXPECT_TRUE(find("repair scene/s1/r11.png") && find("repair scene/s1/r22.png"));
    // Both sprites are still in the tree and visible, only fully transparent. Opacity has no
    // negative values, so a sum of 0 means that both are 0.
    EXPECT_EQ(find("repair scene/s1/r2.png")->opacity() + find("repair scene/s1/r4.png")->opacity(), 0);
    EXPECT_EQ(all("repair scene/s2/n3.png").size(), 8u);
    EXPECT_EQ(all("repair scene/s5/7_03.png").size(), 2u);
    for (const Sprite* bug : all("repair scene/s3/1.png")) EXPECT_EQ(bug->scale().x, 0);
    for (int section = 1; section <= 6; ++section) {
        // Sections are 1920 wide and the shelf stands in the middle of each: x is 960 in section 1
        // and 10560 in section 6.
        EXPECT_EQ(find(formatted("scene%d/shelf.png", section))->x(), float(section * 1920 - 960));
    }
}

TEST_F(Interlude, CutTakesFiftyMovesAndAtMostOneSawIsEverHeard) {
    // Loops begun minus loops stopped. This holds only as long as nothing empties the journal in
    // the course of the test.
    const auto sawsHeard = [this] { return timesAsked("loop sounds/saw.mp3") - timesAsked("stop sounds/saw.mp3"); };
    playUntilShown(kSaw);
    const Vec2 patch = Player::fingertipOf(*find(kHand));
    press(middleOf(kSaw));
    cancel();
    press(middleOf(kSaw));
    press(middleOf(kSaw), 1);
    EXPECT_EQ(sawsHeard(), 1);
    lift(1);
    EXPECT_EQ(sawsHeard(), 0);

    // All the moves go to the same point, so it is their number that counts and not the distance:
    // after 49 there is still no hand, and the 50th brings it up at the next patch.
    for (int moves = 0; moves < 49; ++moves) move(patch);
    EXPECT_FALSE(find(kHand));
    move(patch);
    EXPECT_TRUE(find(kHand)) << "at the second patch";

    press(middleOf(kSaw), 1);
    EXPECT_EQ(sawsHeard(), 1);
    // Clearing the stage in the middle of a cut must also silence the saw.
    stage().clear();
    EXPECT_EQ(sawsHeard(), 0);
}

TEST_F(Interlude, GarbageIsThrownOnePieceAtATimeAndNoneIsLeftWhereItWasDragged) {
    playUntilShown("dustBin/bin1.png");
    player.walkTo(*find("dustBin/6.png"));
    expectOneThrowAtATime(*find("dustBin/7.png"), *find("dustBin/6.png"), player.dustbinMouth());

    playUntilShown("next.png");
    // Both fingers come down in one frame and go up in one frame, yet the stage may be left only
    // once, hence a single truck sound.
    tapTogether(middleOf("next.png"), middleOf("next.png"));
    EXPECT_EQ(timesAsked("play sounds/Truck Idle And Pull Off.mp3"), 1);
    EXPECT_EQ(player.garbage().size(), 7u);

    tap(Vec2{910, 500});
    wait(6);
    EXPECT_TRUE(isOn<RecyclingScene>()) << "its next button is still hidden";
    expectOneThrowAtATime(*find("dustBin/1.png"), *find("dustBin/7.png"), middleOf("recyclingScene/binCover.png"));
    player.playUntilOn<SelectionScene>();
}

} // namespace
} // namespace support
