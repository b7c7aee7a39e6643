/*
 * Builds a scene of one layer, laid out around the middle of the engine's visible area, whose two
 * buttons report the answer through the callback.
 */
#include "platform/sdl/ExitDialogue.h"

#include "engine/Engine.h"

namespace platform {

using namespace engine;

std::shared_ptr<Scene> createExitDialogue(std::function<void(ExitAnswer)> onAnswer) {
    const auto layer = std::make_shared<Layer>();
    const Vec2 middle = Engine::current().visibleSize().centre();
    addSprite(*layer, "buttons/layer.png", middle);
    addSprite(*layer, "desktop/exit.png", middle);

    Menu* answers = layer->add(std::make_shared<Menu>());
    // With the middle at {480, 320}, this button goes to {365, 220} and the other to {595, 220}.
    answers->addButton("desktop/stay.png", "desktop/stay1.png", middle + Vec2{-115, -100},
                       [onAnswer](Button*) { onAnswer(ExitAnswer::Stay); });
    answers->addButton("desktop/quit.png", "desktop/quit1.png", middle + Vec2{115, -100},
                       [onAnswer](Button*) { onAnswer(ExitAnswer::Quit); });
    return std::make_shared<Scene>(layer);
}

} // namespace platform
