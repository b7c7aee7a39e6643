#pragma once

#include <array>

#include "game/common/SceneKit.h"

namespace game {

/// The column of five tool buttons at the left edge. At most one is armed at a time: it pulses, and a tap on it starts
/// the next task.
class ToolPanel : public Sprite {
public:
    /// From the top down.
    enum Tool { weldButton, sawButton, hammerButton, sprayButton, pumpButton, kToolCount };

    /// Starts a task.
    using TaskStage = std::function<void()>;

    ToolPanel();

    void arm(Tool tool, TaskStage task);
    void touchBegan(Vec2 point);

private:
    std::array<Sprite*, kToolCount> buttons;
    Sprite* armedButton = nullptr;
    TaskStage startArmedTask;
};

} // namespace game
