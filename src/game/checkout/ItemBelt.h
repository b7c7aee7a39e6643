#pragma once

#include "game/checkout/CounterStyle.h"
#include "game/common/SceneKit.h"

namespace game {

/// A customer's items on the counter. One after another rides along the belt to the scanner, waits for a price, and is
/// dragged into the bag.
class ItemBelt {
public:
    ItemBelt(Node& screen, Sprite& table, const CounterStyle& style, std::function<void()> onAllBagged);

    /// Piles the next customer's items up at the start of the belt.
    void load(SpriteList items);
    /// Hides the pile and sends its first item to the scanner.
    void showCustomerDemands();

    /// True for the price of any of the customer's items, as long as one is still to be bagged and none is in flight.
    /// A price at any other time would put the total out of step with the items.
    bool isPriceWanted(const std::string& entry) const;
    /// Frees the item on the scanner to be picked. False if the entry is not wanted, or a price has been given already.
    bool acceptPrice(const std::string& entry);

    /// True if the touch took hold of the item.
    bool pick(Vec2 point);
    /// True if this move brought the item over the bag, so that it now flies in by itself.
    bool drag(Vec2 point, Vec2 bagOpening);
    void release();

private:
    void sendToScanner();
    void dropItemInShoppingBag();
    void showBagItem();

    Node& screen;
    const CounterStyle& style;
    std::function<void()> onAllBagged;
    Sprite* conveyorBelt;
    SparkleParticles* starParticles;
    SpriteList bagItems;
    size_t itemIndex = 0;
    /// Stays held when the finger lifts: any later move drags it again.
    Sprite* draggedItem = nullptr;
    bool canPickItem = false;
    bool itemDropping = false;
};

} // namespace game
