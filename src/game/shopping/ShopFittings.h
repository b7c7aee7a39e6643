#pragma once

#include "game/shopping/AisleStrip.h"

/// What the upkeep stage puts right, and the aisles show in good order.
namespace game::ShopFittings {

inline constexpr int kToySection = 5;
inline constexpr const char* kInflatable = "repair scene/s5/7_03.png";
inline constexpr Vec2 kFirstInflatable{292.39453f, 167.99994f};
inline constexpr Vec2 kSecondInflatable{1477.4648f, 166};

inline constexpr const char* kMendedLeftPost = "repair scene/s1/r11.png";
inline constexpr const char* kMiddlePost = "repair scene/s1/r3.png";
inline constexpr const char* kMendedRightPost = "repair scene/s1/r22.png";

/// The three posts of the first section and the two inflatable toys.
inline void addInGoodOrder(AisleStrip& strip) {
    addSprite(strip.shelf(1), kMendedLeftPost, {234.92964f, 298.00006f});
    addSprite(strip.shelf(1), kMiddlePost, {835.9295f, 286.00006f});
    addSprite(strip.shelf(1), kMendedRightPost, {1685.2703f, 297.99997f})->setScale({1, 1.01f});
    addSprite(strip.shelf(kToySection), kInflatable, kFirstInflatable, 1);
    addSprite(strip.shelf(kToySection), kInflatable, kSecondInflatable, 1);
}

} // namespace game::ShopFittings
