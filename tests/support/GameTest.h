/*
 * Gives each test a freshly launched game with a player to operate it, and makes points readable
 * in failure messages. The Rig base is constructed before the player, which keeps a reference to
 * it.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/Player.h"

namespace engine {

// GoogleTest finds this by argument-dependent lookup, so it has to be in the namespace of Vec2.
inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

} // namespace engine

namespace support {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

MATCHER_P(IsNear, point, "is near " + testing::PrintToString(point)) {
    return std::abs(arg.x - point.x) < 0.01f && std::abs(arg.y - point.y) < 0.01f;
}

/// A game on its title screen, and a player for it.
class GameTest : public testing::Test, protected Rig {
protected:
    Lines topBar() const { return textsOn("buttons/topBar.png"); }
    Lines calculator() const { return textsOn("counterScene/calculator/bg.png"); }

    void openSettings() {
        tap("setting btns/menue/1.png");
        wait(0.7);
    }

    Player player{*this};
};

} // namespace support
