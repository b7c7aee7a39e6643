/*
 * Moves a customer's items one at a time from the belt into the bag, driven in turn by touches and
 * animations. A round runs from sendToScanner through acceptPrice, pick and drag to the flight
 * into the bag, whose last action calls dropItemInShoppingBag and so showBagItem, which starts the
 * next round or reports the end. canPickItem is set by a price and cleared when the flight starts;
 * itemDropping covers the flight itself.
 */
#include "game/checkout/ItemBelt.h"

namespace game {
namespace {

constexpr Vec2 kStartOfBelt{130, 115};
constexpr Vec2 kScanner{430, 115};
constexpr Vec2 kBeltAtRest{0, 65.000046f};
constexpr Vec2 kBeltMovedOn{150, kBeltAtRest.y};
constexpr Vec2 kSparkleBelowItem{20, -80};

} // namespace

ItemBelt::ItemBelt(Node& screen, Sprite& table, const CounterStyle& style, std::function<void()> onAllBagged)
    : screen(screen),
      style(style),
      onAllBagged(std::move(onAllBagged)),
      conveyorBelt(addSprite(table, "counterScene/conveyorBelt.png", kBeltAtRest, -1)),
      starParticles(createStarParticels(screen)) {}

void ItemBelt::load(SpriteList items) {
    bagItems = std::move(items);
    itemIndex = 0;
    for (const auto& item : bagItems) screen.add(item, 17)->setPosition(kStartOfBelt);
}

void ItemBelt::showCustomerDemands() {
    for (size_t i = 0; i < bagItems.size(); ++i) {
        bagItems[i]->hide();
        debugLog("loop count :%zu", i);
    }
    sendToScanner();
}

// Needs itemIndex to name a loaded item, so the list must not be empty when the first round
// starts.
void ItemBelt::sendToScanner() {
    bagItems[itemIndex]->show();
    bagItems[itemIndex]->run(moveTo(1, kScanner));
    conveyorBelt->run(moveTo(1, kBeltMovedOn));
}

bool ItemBelt::isPriceWanted(const std::string& entry) const {
    if (itemIndex >= bagItems.size() || itemDropping) return false;
    // This compares text: with items at "2.5" and "15", "15" matches even while the other lies on
    // the scanner, but "2.50" does not.
    return std::ranges::any_of(bagItems, [&](const auto& item) { return item->name() == entry; });
}

bool ItemBelt::acceptPrice(const std::string& entry) {
    if (canPickItem || !isPriceWanted(entry)) return false;
    canPickItem = true;
    return true;
}

bool ItemBelt::pick(Vec2 point) {
    if (!canPickItem || !bagItems[itemIndex]->covers(point)) return false;
    Sounds::play(Sounds::kPick);
    draggedItem = bagItems[itemIndex].get();
    draggedItem->stopActions(); // The belt would pull it out from under the finger.
    return true;
}

bool ItemBelt::drag(Vec2 point, Vec2 bagOpening) {
    if (!draggedItem || !canPickItem) return false;
    draggedItem->setPosition(point);
    if (!draggedItem->covers(bagOpening)) return false;

    // Cleared before the flight, since a pick in mid-air would stop the actions and with them the
    // call that ends the drop 0.6 seconds later.
    canPickItem = false;
    itemDropping = true;
    draggedItem->run(sequence(moveTo(0.3, style.overTheBag), moveTo(0.3, style.inTheBag),
                              call([this] { dropItemInShoppingBag(); })));
    return true;
}

void ItemBelt::release() {
    if (!draggedItem) return;
    Sounds::play(Sounds::kPaper);
    if (!itemDropping) draggedItem->setPosition(kScanner);
}

void ItemBelt::dropItemInShoppingBag() {
    Sounds::play(Sounds::kSparkle);
    itemDropping = false;
    starParticles->burstAt(draggedItem->position() + kSparkleBelowItem);
    draggedItem->removeFromParent();
    draggedItem = nullptr;
    showBagItem();
}

void ItemBelt::showBagItem() {
    conveyorBelt->stopActions();
    conveyorBelt->setPosition(kBeltAtRest);
    // With three items the index goes to 1, 2 and 3, and at 3 there is no item left to send.
    if (++itemIndex == bagItems.size()) return onAllBagged();

    sendToScanner();
    debugLog("item index value : %zu", itemIndex);
    debugLog("bag item position: %f, %f  ", bagItems[itemIndex]->x(), bagItems[itemIndex]->y());
}

} // namespace game
