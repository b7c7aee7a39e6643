#pragma once

#include "game/checkout/TopBar.h"

namespace game {

/// The level clock. It runs from the start, warns at 60 and at 20 seconds, and at 0 opens the mode's lost screen.
class LevelTimer {
public:
    LevelTimer(Node& screen, TopBar& topBar, const Mode& mode);
    /// However the screen is left, its ticking must not go on over the next.
    ~LevelTimer() { stopTicking(); }

    void pause();
    /// The next tick comes a full second later.
    void resume() { ticker.every(1); }
    /// The label catches up with the next tick.
    void addTime(int seconds) { timeLeft += seconds; }
    void stopTicking() { audio().stopEffect(clockSoundId); }

private:
    void setTimer();

    SceneName lostScreen;
    int timeLeft;
    Label* timeLabel;
    EffectId clockSoundId = 0;
    Timer ticker;
};

} // namespace game
