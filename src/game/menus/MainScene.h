#pragma once

#include "game/common/Screen.h"

namespace game {

/// The title screen: the music starts here, the name drops in, and the cashier waits for the play button.
class MainScene : public SceneSkeleton<MainScene> {
public:
    bool setUp() override;

private:
    void restartMusic();
    void addDroppingTitle();
    void addButtons();
    void addCharacter();
    void btnCallBack(const Button* sender);

    Button* playButton = nullptr;
    Button* rateUsButton = nullptr;
    Button* moreGamesButton = nullptr;
};

} // namespace game
