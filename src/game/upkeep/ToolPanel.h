#pragma once

#include <array>

#include "game/common/SceneKit.h"

namespace game {

/// The column of five tool buttons at the left edge. At most one is armed at a time: it pulses, and a tap on it starts
/// the next task.
class ToolPanel : public Sprite {
public:
    /// From the top down.
    enum Tool { Weld, Saw, Hammer, Spray, Pump, ToolCount };

    ToolPanel();

    void arm(Tool tool, std::function<void()> startTask);
    void touchBegan(Vec2 point);

private:
    std::array<Sprite*, ToolCount> buttons;
    Sprite* armedButton = nullptr;
    std::function<void()> startArmedTask;
};

} // namespace game
