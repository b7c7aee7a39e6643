/*
 * Lays the shop's sections side by side as one strip, each 1920 wide, with a background and a
 * shelf that place keeps at the same spot. Overlays and items are children of their shelf, so
 * moving a section takes them along.
 */
#include "game/shopping/AisleStrip.h"

#include "game/shopping/ShelfLayout.h"

namespace game {
namespace {

using ItemCatalogue::kSectionCount;

constexpr float kSectionWidth = 1920;
constexpr float kHalfSection = kSectionWidth / 2;

/// Baskets and glass, in front of a section's items.
constexpr std::pair<int, const char*> kOverlays[] = {
    {1, "scene1/basketLayer.png"},
    {4, "scene4/door.png"},
    {5, "scene5/mirror.png"},
};

} // namespace

AisleStrip::AisleStrip(Node& screen) {
    for (int section = 1; section <= kSectionCount; ++section) {
        sectionBackgrounds[section - 1] = addSprite(screen, formatted("scene%d/bg.png", section), {}, 0);
        sectionShelves[section - 1] = addSprite(screen, formatted("scene%d/shelf.png", section), {}, 5);
    }
    for (const auto& [section, picture] : kOverlays) {
        addSprite(shelf(section), picture, shelf(section).size().centre(), 2);
    }
    reset();
}

SpriteList AisleStrip::stockShelves() {
    SpriteList items;
    for (int number = 1; number <= ItemCatalogue::kItemCount; ++number) {
        Sprite& holder = shelf(ItemCatalogue::sectionOf(number));
        // Items are added in number order, so item n is at index n - 1, and its tag gives the
        // number from the sprite alone.
        items.push_back(
            keep(addSprite(holder, ItemCatalogue::shelfPicture(number), ShelfLayout::placeOf(number).item)));
        items.back()->setTag(number);
    }
    return items;
}

void AisleStrip::place(int section, float x) {
    const Vec2 position{x, screenSize().height / 2};
    sectionBackgrounds[section - 1]->setPosition(position);
    shelf(section).setPosition(position);
}

void AisleStrip::reset() {
    for (int section = 1; section <= kSectionCount; ++section) {
        // Section 1 is centred at 960 and section 2 at 2880, edge to edge.
        place(section, kHalfSection + kSectionWidth * float(section - 1));
    }
}

void AisleStrip::jump(int section, View view) {
    // The x is the section's centre: 960 puts its left edge at 0, 0 puts its middle there, and
    // -960 leaves it wholly to the left.
    place(section, view == View::LeftHalf ? kHalfSection : view == View::RightHalf ? 0 : -kHalfSection);
}

void AisleStrip::scroll(float distance) {
    // A positive distance moves the strip left while the last section's centre is right of 0; a
    // negative one moves it right while the first section's is left of 960.
    const bool hasRoom = distance > 0 ? shelf(kSectionCount).x() > 0 : shelf(1).x() < kHalfSection;
    if (!hasRoom) return;
    for (int section = 1; section <= kSectionCount; ++section) place(section, shelf(section).x() - distance);
}

} // namespace game
