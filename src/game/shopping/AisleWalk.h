#pragma once

#include "game/shopping/AisleStrip.h"

namespace game {

/// The two walk buttons, and the walk while one is held: the walker crosses the screen up to a limit, and from there
/// the shop scrolls past instead.
class AisleWalk {
public:
    enum class Direction { Forward, Backward };

    /// The screen's side of a walk: who walks, and how that looks.
    class Walker {
    public:
        virtual ~Walker() = default;
        virtual Node& walkingFigure() = 0;
        virtual void startStriding(Direction direction) = 0;
        virtual void stopStriding() = 0;
    };

    AisleWalk(Node& screen, AisleStrip& strip, Walker& walker, float rightLimitX);

    void showButtons(bool shown);
    void touchBegan(Vec2 point);
    /// The end of any touch ends the walk, whichever finger began it.
    void touchEnded();

private:
    void press(Sprite& button, bool& isMoving, Direction direction);
    void runParallaxing();
    void update();
    void moveCharacterForward(Node& figure);
    void moveCharacterBackward(Node& figure);

    AisleStrip& strip;
    Walker& walker;
    float rightLimitX;
    Sprite* forwardButton;
    Sprite* backwardButton;
    bool isMovingForward = false;
    bool isMovingBackward = false;
    Timer everyFrame;
};

} // namespace game
