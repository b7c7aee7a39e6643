/*
 * Lets one copy of a shelf item at a time follow the finger. Each item gets a hidden area with the
 * item's number as its tag, by which pick finds the item to copy. draggedItem is null whenever
 * nothing is carried, so drag and drop may be called at any time.
 */
#include "game/shopping/ShelfPicker.h"

#include "game/shopping/ShelfLayout.h"

namespace game {

ShelfPicker::ShelfPicker(Node& screen, const SpriteList& shelfItems) : screen(screen), shelfItems(shelfItems) {
    for (const auto& item : shelfItems) {
        // The area hangs on the item's own shelf, so it scrolls along with the item.
        Sprite* area = addHiddenSprite(*item->parent(), "rect.png", ShelfLayout::placeOf(item->tag()).pickArea);
        area->setScale(ShelfLayout::kPickAreaScale[ItemCatalogue::sectionOf(item->tag()) - 1]);
        area->setTag(item->tag());
        hitAreas.push_back(area);
    }
}

void ShelfPicker::pick(Vec2 point) {
    // Where areas overlap, the higher item number wins.
    const auto area = std::find_if(hitAreas.rbegin(), hitAreas.rend(), [&](Sprite* hit) { return hit->covers(point); });
    if (area == hitAreas.rend()) return;

    drop(); // Another finger, or a cancelled touch, may have left a copy behind.
    Sounds::play(Sounds::kPick);
    // Item numbers start at 1 and the list at 0, so this relies on shelfItems being in number
    // order.
    const Sprite& item = *shelfItems[(*area)->tag() - 1];
    draggedItem = addSprite(screen, item.picturePath(), item.worldPosition(), 6);
    draggedItem->setTag(item.tag());
    draggedItem->setGlobalZ(4);
}

const Sprite* ShelfPicker::drag(Vec2 point) {
    if (draggedItem) draggedItem->setPosition(point);
    return draggedItem;
}

void ShelfPicker::drop() {
    if (draggedItem) draggedItem->removeFromParent();
    draggedItem = nullptr;
}

} // namespace game
