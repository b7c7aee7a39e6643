/*
 * Runs a settings toggle whose tag holds the open or closed state, with three buttons parented to
 * it so that they move along. A touch goes to the toggle first and then to the buttons, which
 * answer at their exact open height. Closing slides them back and leaves a timer to hide them. The
 * two switches start from the present volumes and change volume and picture together.
 */
#include "game/common/SettingsDropDown.h"

#include "game/common/SceneChange.h"

namespace game {
namespace {

/// The toggle's tag.
enum State { kClosed = 1, kOpen = 2 };

constexpr Vec2 kTuckedAway{24.72078f, 26.529907f};
constexpr float kEffectsOpenY = -40.883408f;
constexpr float kMusicOpenY = -107.36911f;
constexpr float kHomeOpenY = -171.44342f;

const char* effectsPicture(bool isOn) {
    return isOn ? "setting btns/volume/1.png" : "setting btns/volume/2.png";
}

const char* musicPicture(bool isOn) {
    return isOn ? "setting btns/sound/1.png" : "setting btns/sound/2.png";
}

/// A button reacts only once it has come to rest in the open drop-down.
bool isTapped(const Sprite* button, float openY, Vec2 point) {
    // The exact comparison relies on slideButtons ending on this same constant; a button at -107.3
    // on its way to -107.36911 does not count yet.
    return button->y() == openY && button->covers(point);
}

/// The click is heard either way: it comes before a volume goes down, and after one has come up.
void switchVolume(bool& isOn, void (Audio::*setVolume)(float)) {
    isOn = !isOn;
    if (!isOn) Sounds::play(Sounds::kClick);
    (audio().*setVolume)(isOn ? 1 : 0);
    if (isOn) Sounds::play(Sounds::kClick);
}

} // namespace

// Members are initialised in the order of their declaration, and the buttons need the toggle and
// the two flags before them. A volume other than exactly 1 counts as off. The timer's callback
// holds this, so the object must stay where it was built.
SettingsDropDown::SettingsDropDown(Node& screen, Vec2 position, int z)
    : menuButton(addSprite(screen, "setting btns/menue/1.png", position, z)),
      isEffectsOn(audio().effectsVolume() == 1),
      isMusicOn(audio().musicVolume() == 1),
      effectsButton(addHiddenSprite(*menuButton, effectsPicture(isEffectsOn), kTuckedAway)),
      musicButton(addHiddenSprite(*menuButton, musicPicture(isMusicOn), kTuckedAway)),
      homeButton(addHiddenSprite(*menuButton, "setting btns/home/1.png", kTuckedAway, 1)),
      hideTimer(screen, [this] { hideMenuChild(); }) {
    menuButton->setTag(kClosed);
}

void SettingsDropDown::moveToRightEdge() {
    menuButton->setPosition({screenSize().width - menuButton->size().width / 2, menuButton->y()});
}

void SettingsDropDown::touchBegan(Vec2 point) {
    if (menuButton->covers(point)) toggle();
    if (isTapped(musicButton, kMusicOpenY, point)) switchMusic();
    if (isTapped(effectsButton, kEffectsOpenY, point)) switchEffects();
    if (isTapped(homeButton, kHomeOpenY, point)) {
        Sounds::play(Sounds::kClick);
        SceneChange::crossFadeTo(SceneName::Title);
    }
}

bool SettingsDropDown::isOpen() const {
    return menuButton->tag() == kOpen;
}

void SettingsDropDown::toggle() {
    const bool opens = !isOpen();
    Sounds::play(Sounds::kClick);
    menuButton->setTag(opens ? kOpen : kClosed);
    slideButtons(opens);
    // Hiding comes half a second into the 0.7 second slide. Reopening before that has to cancel
    // it, or the buttons would vanish while open.
    opens ? hideTimer.cancel() : hideTimer.once(0.5);
}

void SettingsDropDown::slideButtons(bool open) {
    const std::pair<Sprite*, float> buttons[] = {
        {effectsButton, kEffectsOpenY}, {musicButton, kMusicOpenY}, {homeButton, kHomeOpenY}};
    for (const auto& [button, openY] : buttons) {
        button->show();
        // After two quick taps an unfinished slide would otherwise pull against the new one.
        button->stopActions();
        button->run(moveTo(0.7, {button->x(), open ? openY : kTuckedAway.y}, Ease::ElasticInOut));
    }
}

void SettingsDropDown::hideMenuChild() {
    for (Sprite* button : {homeButton, musicButton, effectsButton}) button->hide();
}

void SettingsDropDown::switchMusic() {
    switchVolume(isMusicOn, &Audio::setMusicVolume);
    musicButton->setPicture(musicPicture(isMusicOn));
}

void SettingsDropDown::switchEffects() {
    switchVolume(isEffectsOn, &Audio::setEffectsVolume);
    effectsButton->setPicture(effectsPicture(isEffectsOn));
}

} // namespace game
