/*
 * Builds the screens after a lost or won level: advertisements, a backdrop with a panel, then a
 * shared row of buttons. They open with Banner::Keep because requestAdvertisements shows the
 * banner itself. The win screen also puts the level's earnings and the mode's totals on the panel.
 * Leaving goes through btnCallBack, which asks the virtual nextScreen where the next button leads.
 */
#include "game/menus/ResultScreens.h"

#include "game/common/HostBridge.h"
#include "game/menus/LevelList.h"

namespace game {
namespace {

constexpr float kReplayX = 337.47318f;
constexpr float kHomeX = 479.21194f;
constexpr float kNextX = 624.3254f;

// On the win panel.
constexpr Vec2 kLevelCoins{555.7748f, 190.99998f};
constexpr Vec2 kLevelCash{553.8028f, 250.99998f};
constexpr Vec2 kTotalCash{253.87323f, 250};
constexpr Vec2 kTotalCoins{253.87323f, 190.00003f};
constexpr Vec2 kServedCustomers{437.6056f, 304};

} // namespace

void ResultScreen::requestAdvertisements() {
    HostBridge::showAdmobBanner();
    HostBridge::showAdmobInterstitial();
}

Sprite* ResultScreen::addPanel(const char* background, const char* panel) {
    addBackdrop(background);
    addBackdrop("buttons/layer.png");
    // The panel sits 50 below the middle. It is returned so that WinScreen can put its numbers on
    // it.
    Sprite* resultPanel = addSprite(*this, panel, visibleSize.centre() - Vec2{0, 50});
    resultPanel->setScale(0.8f);
    return resultPanel;
}

void ResultScreen::addButtons(ResultButtonRow row) {
    Menu* resultMenu = add(std::make_shared<Menu>(), 10);
    const auto addButton = [&](const std::string& picture, float x) {
        // The name buttons/next, for instance, gives buttons/next.png and buttons/next1.png.
        Button* button = resultMenu->addButton(picture + ".png", picture + "1.png", {x, row.y},
                                               [this](Button* sender) { btnCallBack(sender); });
        button->run(pulse(row.pulseScale, 0.9f));
        return button;
    };
    btnReplay = addButton("buttons/replay", kReplayX);
    btnNext = addButton("buttons/next", kNextX);
    btnHome = addButton("buttons/home", kHomeX);
}

void ResultScreen::btnCallBack(const Button* sender) {
    Sounds::play(Sounds::kResultClick);
    // Replay leaves mode.levelInfo as it is, whereas LevelList::startLevel makes a new record.
    if (sender == btnReplay) SceneChange::crossFadeTo(mode.screens.play);
    if (sender == btnNext) SceneChange::crossFadeTo(nextScreen());
    if (sender == btnHome) SceneChange::crossFadeTo(SceneName::Title);
}

bool LostScreen::setUp() {
    if (!openScreen(Banner::Keep)) return false;
    requestAdvertisements();
    addPanel(background, "buttons/levelFailed.png");
    addButtons({.y = 187.70769f, .pulseScale = 1});
    return true;
}

bool WinScreen::setUp() {
    if (!openScreen(Banner::Keep)) return false;
    if (jingle == Jingle::BeforeAdvertisements) Sounds::play(Sounds::kServed);
    requestAdvertisements();
    if (jingle == Jingle::AfterAdvertisements) Sounds::play(Sounds::kServed);
    Sprite* resultPanel = addPanel("buttons/bg.png", "buttons/LeveCompleted.png");
    addButtons({.y = 127.70769f, .pulseScale = 0.8f});
    addNumbers(*resultPanel);
    return true;
}

void WinScreen::addNumbers(Sprite& resultPanel) const {
    addCounter(resultPanel, kLevelCoins, mode.coinsEarned);
    addCounter(resultPanel, kLevelCash, mode.cashEarned);
    // The totals are read from the store and not added up here, so the level's earnings must have
    // been saved before this screen is built.
    addCounter(resultPanel, kTotalCash, store().get(mode.keys.totalCash));
    addCounter(resultPanel, kTotalCoins, store().get(mode.keys.coins));
    addCounter(resultPanel, kServedCustomers, mode.servedCustomer);
}

SceneName LevelCompleted::nextScreen() const {
    // Level 20 leads to the upkeep, level 21 to the list. This needs the record that
    // LevelList::startLevel makes. The qualified call reaches the base version instead of coming
    // back to this override.
    return SelectionScene::levelInfo->getLevelNum() % 10 == 0 ? SceneName::Upkeep : WinScreen::nextScreen();
}

} // namespace game
