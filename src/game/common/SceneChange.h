#pragma once

#include <memory>

#include "engine/Scene.h"

namespace game {

enum class SceneName {
    Title,
    ModeChoice,
    ShopLevels,
    DirectLevels,
    DirectCheckout,
    Aisles,
    ShopCheckout,
    Upkeep,
    Recycling,
    ShopLost,
    DirectLost,
    ShopWon,
    DirectWon,
};

/// How one screen gives way to another. Screens are asked for by name, so that none needs to know those above it.
/// The first request stands; a later one is refused before its scene is built.
namespace SceneChange {

using Directory = std::shared_ptr<engine::Scene> (*)(SceneName);

/// Says how to build the scene of each name.
void setDirectory(Directory directory);

void cutTo(SceneName name);
void crossFadeTo(SceneName name);
/// True once the running screen has asked to leave. Whatever only leads up to a change must then be left undone.
bool isUnderWay();

} // namespace SceneChange
} // namespace game
