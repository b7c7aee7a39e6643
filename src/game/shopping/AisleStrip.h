#pragma once

#include <array>

#include "game/checkout/ItemCatalogue.h"
#include "game/common/SceneKit.h"

namespace game {

/// The shop's six sections side by side, each a background and a shelf, two screens wide. Whatever belongs to a
/// section is a child of its shelf, and moves with it.
class AisleStrip {
public:
    enum class View { LeftHalf, RightHalf, GoneToTheLeft };

    explicit AisleStrip(Node& screen);

    /// Sections count from 1.
    Sprite& shelf(int section) const { return *sectionShelves[section - 1]; }
    /// Stands the 103 items on their shelves, each tagged with its number, and returns them in that order.
    SpriteList stockShelves();

    /// Back to the entrance, with all sections in a row.
    void reset();
    /// Moves one section by itself.
    void jump(int section, View view);
    /// The view moves on by `distance`, or back if that is negative, unless the shop ends there.
    void scroll(float distance);

private:
    void place(int section, float x);

    std::array<Sprite*, ItemCatalogue::kSectionCount> sectionBackgrounds;
    std::array<Sprite*, ItemCatalogue::kSectionCount> sectionShelves;
};

} // namespace game
