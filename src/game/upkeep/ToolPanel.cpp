/*
 * Lays out the five buttons and holds the one task that may start next. arm() stores the button
 * together with its task, and touchBegan() starts that task on a tap. After that the panel ignores
 * touches until it is armed again.
 */
#include "game/upkeep/ToolPanel.h"

namespace game {
namespace {

constexpr float kButtonY[ToolPanel::kToolCount] = {420, 338, 248, 156.00002f, 66.00003f};

} // namespace

ToolPanel::ToolPanel() : Sprite("repair scene/grid/grid.png") {
    const float middle = size().width / 2;
    setPosition({middle, screenSize().height / 2});
    for (int tool = 0; tool < kToolCount; ++tool) {
        buttons[tool] = addSprite(*this, formatted("repair scene/grid/%d.png", tool + 1), {middle, kButtonY[tool]}, 1);
    }
}

void ToolPanel::arm(Tool tool, TaskStage task) {
    armedButton = buttons[tool];
    armedButton->run(pulse(1.1f, 1, 0.3));
    startArmedTask = std::move(task);
}

void ToolPanel::touchBegan(Vec2 point) {
    if (!armedButton || !armedButton->covers(point)) return;
    Sounds::play(Sounds::kClick);
    armedButton->stopActions();
    // The pulse may be stopped at any size, so the normal one is restored.
    armedButton->setScale(1);
    armedButton = nullptr;
    startArmedTask();
}

} // namespace game
