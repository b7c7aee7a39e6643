#pragma once

#include "game/checkout/LevelTimer.h"

namespace game {

/// The button on the top bar, and the pop-up behind it that stops the level clock and sells more time for coins.
class SaveTimeWindow {
public:
    SaveTimeWindow(Node& screen, TopBar& topBar, LevelTimer& levelTimer, Mode& mode);

    void touchBegan(Vec2 point);
    /// Play waits while the window is open.
    bool isPlayActive() const { return !saveTimeWindow->isVisible(); }

private:
    void open();
    void close();
    void buy(size_t offerIndex);
    void btnCallBack();

    TopBar& topBar;
    LevelTimer& levelTimer;
    Mode& mode;
    Sprite* saveTimeButton;
    Sprite* saveTimeWindow;
    std::vector<Sprite*> saveTimeOffers;
};

} // namespace game
