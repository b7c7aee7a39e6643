#pragma once

#include "engine/Action.h"

namespace game {

/// The points in which the two checkouts' counters differ.
struct CounterStyle {
    float cashierY;
    int hintPopUpZ;
    /// An item on its way into the bag passes the first point and ends at the second.
    engine::Vec2 overTheBag;
    engine::Vec2 inTheBag;
    engine::Seconds noteFlight;
    bool minusKeySounds;
    /// Otherwise the hand glides from where it last pointed to the notes, and on to the cash key.
    bool handJumpsToHint;
};

} // namespace game
