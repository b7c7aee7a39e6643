/*
 * Opens the four result screens and checks where their buttons lead, what the screens request on
 * opening and which numbers they show. showResult cuts straight to a screen, so no level need be
 * played to its end. The level last started and the static and stored numbers are what the screens
 * go by, so the tests set them before the screen opens.
 */
#include "game/menus/ResultScreens.h"

#include <climits>

#include "game/checkout/DirectCashRegisterScene.h"
#include "game/menus/LevelList.h"
#include "game/menus/MainScene.h"
#include "game/shopcheckout/CashRegisterScene.h"
#include "game/shopping/CustomerShoppingScene.h"
#include "game/upkeep/ShoppingScene.h"
#include "support/GameTest.h"

namespace support {
namespace {

using namespace game;

void showResult(Rig& rig, SceneName screen) {
    // Drops older requests, so what is taken after the call belongs to the new screen.
    rig.takeRequests();
    SceneChange::cutTo(screen);
    rig.settle();
}

TEST(Results, EveryButtonClicksAndFadesToItsScreen) {
    using enum SceneName;
    const struct {
        SceneName from;
        int level;
        const char* button;
        const std::type_info& to;
    } rows[] = {
        {ShopLost, 10, "replay", typeid(CustomerShoppingScene)},
        {ShopLost, 10, "next", typeid(SelectionScene)},
        {ShopLost, 10, "home", typeid(MainScene)},
        {DirectLost, 10, "replay", typeid(DirectCashRegisterScene)},
        {DirectLost, 10, "next", typeid(SelectionScene2)},
        {DirectLost, 10, "home", typeid(MainScene)},
        {ShopWon, 10, "replay", typeid(CustomerShoppingScene)},
        {ShopWon, 10, "next", typeid(ShoppingScene)},
        {ShopWon, 40, "next", typeid(ShoppingScene)},
        {ShopWon, 1, "next", typeid(SelectionScene)},
        {ShopWon, 45, "next", typeid(SelectionScene)},
        {ShopWon, 10, "home", typeid(MainScene)},
        {DirectWon, 10, "replay", typeid(DirectCashRegisterScene)},
        {DirectWon, 10, "next", typeid(SelectionScene2)},
        {DirectWon, 10, "home", typeid(MainScene)},
    };
    for (const auto& row : rows) {
        Rig rig;
        // The level has to be started first, as the way on depends on it: a win at 10 or 40 in
        // shop mode leads to ShoppingScene, at 1 or 45 to the level list.
        Player(rig).startLevel(row.from == ShopLost || row.from == ShopWon ? shopMode : directMode, row.level);
        showResult(rig, row.from);
        rig.takeRequests();
        rig.tap(formatted("buttons/%s.png", row.button));
        EXPECT_EQ(rig.takeRequests().front(), "play sound/click.mp3");
        rig.wait(0.45);
        EXPECT_TRUE(rig.isOn<ResultScreen>());
        rig.settle();
        // Applied to a reference, typeid gives the type of the actual screen and not Layer.
        const Layer& screen = rig.screen();
        EXPECT_STREQ(typeid(screen).name(), row.to.name()) << int(row.from) << " " << row.button;
    }
}

TEST(Results, AskForAdvertisementsAndWinScreensPlayTheirJingle) {
    const std::string banner = "host showAddBanner", full = "host showAdmobInterstitial";
    const std::string jingle = "play sounds/customer served - 3.mp3";
    // The order is part of the check: ShopWon asks for its jingle after the advertisements,
    // DirectWon before them.
    const std::pair<SceneName, Lines> rows[] = {{SceneName::ShopLost, {banner, full}},
                                                {SceneName::DirectLost, {banner, full}},
                                                {SceneName::ShopWon, {banner, full, jingle}},
                                                {SceneName::DirectWon, {jingle, banner, full}}};
    Rig rig;
    for (const auto& [screen, requests] : rows) {
        showResult(rig, screen);
        EXPECT_EQ(rig.takeRequests(), requests);
    }
}

TEST(Results, WinScreenShowsItsOwnModesNumbers) {
    Rig rig;
    // The values set here all differ, so a number taken from the other mode or shown in the wrong
    // place is noticed. INT_MAX and -4 must appear as they are, and the closing 0 is direct mode's
    // coins, which are not set here.
    CustomerShoppingScene::servedCustomer = 1;
    store().set("2", INT_MAX);
    CashRegisterScene::cashEarned = 3;
    store().set("5", -4);
    CashRegisterScene::coinsEarned = 5;
    DirectCashRegisterScene::servedCustomer = 6;
    store().set("12", 7);
    DirectCashRegisterScene::cashEarned = 8;
    store().set("15", 9);

    showResult(rig, SceneName::ShopWon);
    EXPECT_THAT(rig.textsOn("buttons/LeveCompleted.png"), ElementsAre("1", "2147483647", "3", "-4", "5"));
    showResult(rig, SceneName::DirectWon);
    EXPECT_THAT(rig.textsOn("buttons/LeveCompleted.png"), ElementsAre("6", "7", "8", "9", "0"));
}

} // namespace
} // namespace support
