#include "game/upkeep/GarbageHand.h"

#include <utility>

namespace game {
namespace {

/// Too near to opaque for the eye; it marks the item that is being dragged.
constexpr int kHeldOpacity = 250;

} // namespace

void GarbageHand::sendHome(Sprite& item) const {
    item.setOpacity(kOpaque);
    item.setPosition(homes.at(item.name().back() - '1'));
}

int GarbageHand::pick(const SpriteList& items, Vec2 point) {
    // The end of a throw bins whichever item is held.
    if (garbageInBin) return 0;

    Sprite* const earlier = draggedItem;
    int hits = 0;
    for (const auto& item : items) {
        if (!item->isVisible() || !item->covers(point)) continue;
        draggedItem = item.get();
        draggedItem->setOpacity(kHeldOpacity);
        ++hits;
    }
    // Left where another finger had dragged it, it could ride off the screen with the shelf or the truck.
    if (earlier && earlier != draggedItem) sendHome(*earlier);
    return hits;
}

Sprite* GarbageHand::drag(Vec2 point) {
    if (!draggedItem || draggedItem->opacity() != kHeldOpacity) return nullptr;
    draggedItem->setPosition(draggedItem->inParentSpace(point));
    return draggedItem;
}

void GarbageHand::release() {
    if (draggedItem && !garbageInBin) sendHome(*draggedItem);
}

void GarbageHand::toss(Vec2 over, Vec2 into, std::function<void()> onLanding) {
    garbageInBin = true;
    draggedItem->setOpacity(kOpaque);
    draggedItem->run(sequence(moveTo(0.3, over), moveTo(0.3, into), call(std::move(onLanding))));
    draggedItem->run(spin(0.05));
}

std::shared_ptr<Sprite> GarbageHand::land() {
    Sounds::play(Sounds::kBinLid);
    garbageInBin = false;
    auto item = keep(std::exchange(draggedItem, nullptr));
    item->removeFromParent();
    return item;
}

} // namespace game
