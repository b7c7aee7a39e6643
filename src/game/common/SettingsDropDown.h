#pragma once

#include "game/common/SceneKit.h"

namespace game {

/// The toggle in a top corner, and the three buttons that slide down out of it: effects, music and home.
class SettingsDropDown {
public:
    SettingsDropDown(Node& screen, Vec2 position, int z);

    /// The same, with the toggle against the right edge of the screen.
    void moveToRightEdge();
    /// The first thing that a screen does with a touch. It never uses the touch up.
    void touchBegan(Vec2 point);
    bool isOpen() const;

private:
    void toggle();
    void slideButtons(bool open);
    void hideMenuChild();
    void switchMusic();
    void switchEffects();

    Sprite* menuButton;
    bool isEffectsOn;
    bool isMusicOn;
    Sprite* effectsButton;
    Sprite* musicButton;
    Sprite* homeButton;
    Timer hideTimer;
};

} // namespace game
