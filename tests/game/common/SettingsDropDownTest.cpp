/*
 * Exercises the settings drop-down on the level list and inside a level: what its buttons switch,
 * when they react and when they are hidden. The fixture opens direct mode's level list; the tests
 * then tap, wait and check sprites, requests and the current screen.
 */
#include "game/menus/LevelList.h"
#include "game/menus/MainScene.h"
#include "support/GameTest.h"

namespace support {
namespace {

using namespace game;

constexpr const char* kToggle = "setting btns/menue/1.png";
constexpr const char* kClick = "play sounds/btnclick.wav";

struct DropDown : GameTest {
    DropDown() { player.chooseMode(directMode); }
};

TEST_F(DropDown, SwitchesVolumesSoThatTheClickIsHeardAndOtherScreensShowThem) {
    openSettings();
    takeRequests();
    for (const char* button : {"volume/1", "volume/2", "sound/1", "sound/2", "sound/1"}) {
        tap(std::string("setting btns/") + button + ".png");
    }
    // The click comes before a volume goes to 0 and after it goes back to 1, so switching the
    // effects is itself heard.
    EXPECT_THAT(takeRequests(), ElementsAre(kClick, "effects volume 0", "effects volume 1", kClick, kClick,
                                            "music volume 0", "music volume 1", kClick, kClick, "music volume 0"));
    player.tapLevel(1);
    openSettings();
    EXPECT_TRUE(find("setting btns/sound/2.png"));
    EXPECT_TRUE(find("setting btns/volume/1.png"));
    player.follow("setting btns/home/1.png");
    EXPECT_TRUE(isOn<MainScene>());
    EXPECT_EQ(audio().musicVolume(), 0);
}

TEST_F(DropDown, ButtonsReactOnlyAtRestInTheOpenDropDown) {
    // Worked out from the toggle, because the button cannot be found while the drop-down is
    // closed.
    const Vec2 home = middleOf(kToggle) + Vec2{0, -198};
    tap(home);
    tap(kToggle);
    wait(0.6);
    tap(home);
    EXPECT_FALSE(stage().isChanging());
    wait(0.1);
    tap(home);
    EXPECT_TRUE(stage().isChanging());
}

TEST_F(DropDown, HidesItsButtonsHalfASecondAfterClosingUnlessOpenedAgain) {
    openSettings();
    tap(kToggle);
    wait(0.3);
    tap(kToggle);
    wait(1);
    // The first closing's delayed hiding must not strike the reopened drop-down, so all four
    // sprites remain.
    EXPECT_EQ(all("setting btns/*").size(), 4u);
    tap(kToggle);
    wait(0.4);
    EXPECT_EQ(all("setting btns/*").size(), 4u);
    wait(0.1);
    EXPECT_EQ(all("setting btns/*").size(), 1u);
}

TEST_F(DropDown, IsNotCoveredByTheLeftArrowOfALaterPage) {
    tap("selectionScene/arrow.png");
    openSettings();
    // The left arrow is gone while the drop-down is open and back as soon as the toggle is tapped
    // to close it.
    EXPECT_EQ(all("selectionScene/arrow.png").size(), 1u);
    tap(kToggle);
    EXPECT_EQ(all("selectionScene/arrow.png").size(), 2u);
    openSettings();
    tap(middleOf("setting btns/home/1.png") + Vec2{0, 15});
    settle();
    EXPECT_TRUE(isOn<MainScene>());
}

} // namespace
} // namespace support
