#pragma once

#include "game/shopping/AisleStrip.h"

namespace game {

/// Lifts a copy of the touched shelf item and carries it with the finger. The shelves never run out.
class ShelfPicker {
public:
    /// `shelfItems` holds the items in the order of their numbers.
    ShelfPicker(Node& screen, const SpriteList& shelfItems);

    void pick(Vec2 point);
    /// Moves the copy to the finger and returns it; none if nothing is being carried.
    const Sprite* drag(Vec2 point);
    /// The copy vanishes.
    void drop();

private:
    /// Invisible, and larger than its item, to be kind to small fingers.
    using HitArea = Sprite;

    Node& screen;
    const SpriteList& shelfItems;
    std::vector<HitArea*> hitAreas;
    Sprite* draggedItem = nullptr;
};

} // namespace game
