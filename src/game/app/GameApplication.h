#pragma once

#include "engine/Application.h"

namespace game {

/// Fixes the display for the whole run, opens the title screen, and holds the game still while it is in the background.
class GameApplication : private engine::Application {
private:
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
    engine::SurfaceFormat surfaceFormat() const override;
};

} // namespace game
