#pragma once

#include "game/common/SceneChange.h"
#include "game/common/SceneKit.h"

namespace game {

/// The arrow at the right edge that leads out of a stage of the interlude. It is hidden until the stage is done.
class NextButton : public Sprite {
public:
    static NextButton* addTo(Node& screen, SceneName target) {
        return screen.add(std::make_shared<NextButton>(target), 15);
    }

    explicit NextButton(SceneName target) : Sprite("next.png"), target(target) {
        setPosition({screenSize().width - size().width / 2, 500});
        hide();
    }

    void touchBegan(Vec2 point) const {
        if (isVisible() && covers(point)) SceneChange::cutTo(target);
    }

private:
    SceneName target;
};

} // namespace game
