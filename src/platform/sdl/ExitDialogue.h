#pragma once

#include <functional>

#include "engine/Scene.h"

namespace platform {

enum class ExitAnswer { Stay, Quit };

/// The desktop's question before it quits, in the game's own pictures, since many players cannot read.
/// It is drawn over the game, outside the stage.
std::shared_ptr<engine::Scene> createExitDialogue(std::function<void(ExitAnswer)> onAnswer);

} // namespace platform
