#pragma once

#include "game/common/SceneKit.h"

// An item's number travels with its sprite as the tag, and its price as the name.
namespace game {

/// Gives a sprite the price of the item that its tag names. A sprite with any other tag is left alone.
void nameByPrice(Sprite& item);

/// A new sprite, with this picture, of the same item as `original`.
std::shared_ptr<Sprite> copyOfItem(const Sprite& original, const std::string& picture);

} // namespace game
