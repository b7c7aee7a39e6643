#pragma once

#include "game/common/Screen.h"

namespace game {

/// The mode choice: one card for the till alone, one for shopping and then the till.
class SceneSelection : public SceneSkeleton<SceneSelection> {
public:
    bool setUp() override;
    bool touchBegan(Vec2 point) override;

private:
    static void callNextScene();
    static void callNextScene2();

    Sprite* modeOption1 = nullptr;
    Sprite* modeOption2 = nullptr;
};

} // namespace game
