#pragma once

#include "game/common/Mode.h"
#include "game/common/SceneKit.h"

namespace game {

/// The strip along the top of a play scene: customers served of all, the mode's running cash, and its coins.
class TopBar : public Sprite {
public:
    static TopBar* addTo(Node& screen, const Mode& mode);
    explicit TopBar(const Mode& mode);

    /// Shows the mode's counters as they are now.
    void refresh();
    /// Adds the clock's box, in a scene that has a clock, and returns its label.
    Label* addTimeLabel(int seconds);
    /// The point of the screen that reward coins fly to.
    Vec2 coinTarget() const { return coinsLabel->worldPosition() - Vec2{40, 0}; }

private:
    const Mode& mode;
    Label* coinsLabel;
    Label* cashLabel;
    Label* servedCustomerLabel;
};

} // namespace game
