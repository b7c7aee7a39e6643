/*
 * Builds the title screen from a backdrop, a dropping title, a menu and an animated character. The
 * title, the play button and the lens move by endless actions started once in setUp, so no update
 * step drives them. The three buttons share one callback, which tells them apart by the pointers
 * stored in addButtons and then changes the scene or opens an address through the host.
 */
#include "game/menus/MainScene.h"

#include "game/common/BuildSettings.h"
#include "game/common/HostBridge.h"
#include "game/common/SceneChange.h"

namespace game {
namespace {

constexpr Vec2 kTitleAboveScreen{542.817f, 892.76117f};
constexpr Vec2 kTitleInView{542.817f, 492.76114f};
constexpr Vec2 kPlayButton{435.88705f, 267.46423f};
constexpr Vec2 kRateUsButton{473.59155f, 36.54384f};
constexpr Vec2 kMoreGamesButton{398.71823f, 36.54384f};
constexpr Vec2 kCharacter{241.31001f, 318.5487f};
constexpr Vec2 kEyeBall{188.52112f, 406.43564f};
constexpr Vec2 kLens{188.52112f, 405.43564f};
constexpr Vec2 kLids{186.98589f, 409.4934f};

} // namespace

bool MainScene::setUp() {
    if (!openScreen(Banner::Show)) return false;
    restartMusic();
    addBackdrop("main/bg.png");
    addDroppingTitle();
    addButtons();
    addCharacter();
    return true;
}

void MainScene::restartMusic() {
    // Stopping first makes the tune start again from its beginning when the title screen is set up
    // once more.
    audio().stopMusic();
    audio().loopMusic(Sounds::kMusic);
}

void MainScene::addDroppingTitle() {
    Sprite* titleText = addSprite(*this, "main/text.png", kTitleAboveScreen, 16);
    // From the second round on the first drop finds the title already down, which makes its rest twice as long.
    const Action drop = moveTo(2, kTitleInView, Ease::BounceInOut);
    // A round takes 8 seconds, two for each step. The title rests for 2 seconds in the first round
    // and for 4 from then on.
    titleText->run(forever(sequence(drop, delay(2), moveTo(2, kTitleAboveScreen), drop)));
}

void MainScene::addButtons() {
    Menu* menu = add(std::make_shared<Menu>(), 10);
    const auto onPress = [this](Button* sender) { btnCallBack(sender); };
    playButton = menu->addButton("main/play.png", "main/play1.png", kPlayButton, onPress);
    rateUsButton = menu->addButton("main/Rate-Us.png", "main/Rate-Us1.png", kRateUsButton, onPress);
    moreGamesButton = menu->addButton("main/More-Games.png", "main/More-Games1.png", kMoreGamesButton, onPress);

    playButton->run(forever(sequence(scaleTo(0.5, {1.1f, 1}), scaleTo(0.5, {1, 1.1f}))));
    rateUsButton->run(pulse(1, 0.9f));
    moreGamesButton->run(pulse(1, 0.9f));
}

void MainScene::addCharacter() {
    Sprite* character = addSprite(*this, "main/character/character.png", kCharacter, 8);
    addSprite(*character, "main/character/eyeBall.png", kEyeBall, -1);
    Sprite* lens = addSprite(*character, "main/character/lense.png", kLens, -1);
    Sprite* lids = addSprite(*character, "main/character/closeEyes.png", kLids, 5);

    // The targets are fixed places on the character, so the glance of 3 units does not drift over
    // time. One round takes 7 seconds.
    lens->run(forever(sequence(moveTo(0.5, kLens + Vec2{3, 0}), delay(3), moveTo(0.5, kLens), delay(3))));
    lids->run(blink(0.1, 0.7));
}

void MainScene::btnCallBack(const Button* sender) {
    Sounds::play(Sounds::kClick);
    if (sender == playButton) SceneChange::cutTo(SceneName::ModeChoice);
    if (sender == moreGamesButton) HostBridge::openURL(BuildSettings::kMoreGamesAddress);
    if (sender == rateUsButton) HostBridge::openURL(BuildSettings::kRateUsAddress);
}

} // namespace game
