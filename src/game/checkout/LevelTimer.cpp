#include "game/checkout/LevelTimer.h"

namespace game {
namespace {

constexpr int kHurryUpAt = 60;
constexpr int kTickingFrom = 20;

} // namespace

LevelTimer::LevelTimer(Node& screen, TopBar& topBar, const Mode& mode)
    : lostScreen(mode.screens.lost),
      timeLeft(mode.levelInfo->getLevelTime()),
      timeLabel(topBar.addTimeLabel(timeLeft)),
      ticker(screen, [this] { setTimer(); }) {
    resume();
}

void LevelTimer::pause() {
    stopTicking();
    ticker.cancel();
}

void LevelTimer::setTimer() {
    // The level is over one way or another; ticking that began now would go on into the next screen.
    if (SceneChange::isUnderWay()) return;

    if (timeLeft > 0) timeLabel->setText(std::to_string(--timeLeft));
    if (timeLeft == kHurryUpAt) Sounds::play(Sounds::kHurryUp);
    if (timeLeft == kTickingFrom) clockSoundId = Sounds::play(Sounds::kTicking);
    if (timeLeft > 0) return;
    pause();
    SceneChange::crossFadeTo(lostScreen);
}

} // namespace game
