/*
 * Names item sprites by looking up their tag in the price table, and carries tag and name over to
 * copies.
 */
#include "game/checkout/ItemSprite.h"

#include "game/checkout/ItemCatalogue.h"

namespace game {

void nameByPrice(Sprite& item) {
    // The lookup throws for a number outside 1 to 103, such as a tag of 0.
    if (!ItemCatalogue::isItem(item.tag())) return;
    item.setName(ItemCatalogue::priceText(item.tag()));
    debugLog("setting name %s ...", item.name().c_str());
}

std::shared_ptr<Sprite> copyOfItem(const Sprite& original, const std::string& picture) {
    auto copy = std::make_shared<Sprite>(picture);
    copy->setTag(original.tag());
    copy->setName(original.name());
    return copy;
}

} // namespace game
