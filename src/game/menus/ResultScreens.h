#pragma once

#include "game/common/Mode.h"
#include "game/common/Screen.h"

namespace game {

/// What follows a level: a panel over the dimmed shop, and a row of buttons for replay, home and next.
class ResultScreen : public Screen {
public:
    explicit ResultScreen(const Mode& mode) : mode(mode) {}

protected:
    struct ResultButtonRow {
        float y;
        /// The buttons pulse between this scale and 0.9.
        float pulseScale;
    };

    static void requestAdvertisements();
    Sprite* addPanel(const char* background, const char* panel);
    void addButtons(ResultButtonRow row);
    virtual SceneName nextScreen() const { return mode.screens.levelList; }

    const Mode& mode;

private:
    void btnCallBack(const Button* sender);

    Button* btnReplay = nullptr;
    Button* btnNext = nullptr;
    Button* btnHome = nullptr;
};

/// The level's clock has run out.
class LostScreen : public ResultScreen {
public:
    LostScreen(const Mode& mode, const char* background) : ResultScreen(mode), background(background) {}

    bool setUp() override;

private:
    const char* background;
};

/// The level is won: the panel shows what it earned, and the mode's totals.
class WinScreen : public ResultScreen {
public:
    enum class Jingle { AfterAdvertisements, BeforeAdvertisements };

    WinScreen(const Mode& mode, Jingle jingle) : ResultScreen(mode), jingle(jingle) {}

    bool setUp() override;

private:
    void addNumbers(Sprite& resultPanel) const;

    Jingle jingle;
};

class GameOver : public SceneSkeleton<GameOver, LostScreen> {
public:
    GameOver() : SceneSkeleton(shopMode, "buttons/bg1.png") {}
};

class GameOver2 : public SceneSkeleton<GameOver2, LostScreen> {
public:
    GameOver2() : SceneSkeleton(directMode, "buttons/bg.png") {}
};

class LevelCompleted : public SceneSkeleton<LevelCompleted, WinScreen> {
public:
    LevelCompleted() : SceneSkeleton(shopMode, Jingle::AfterAdvertisements) {}

private:
    /// After every tenth level the way to the list leads through the upkeep interlude.
    SceneName nextScreen() const override;
};

class LevelCompleted2 : public SceneSkeleton<LevelCompleted2, WinScreen> {
public:
    LevelCompleted2() : SceneSkeleton(directMode, Jingle::BeforeAdvertisements) {}
};

} // namespace game
