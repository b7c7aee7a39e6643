/*
 * Turns scene names into stage changes, building each scene through the registered directory.
 */
#include "game/common/SceneChange.h"

#include "engine/Engine.h"

namespace game::SceneChange {
namespace {

constexpr engine::Seconds kCrossFade = 0.5;

// Null until setDirectory is called, which must therefore happen before the first scene is built.
Directory createScene = nullptr;

} // namespace

void setDirectory(Directory directory) {
    createScene = directory;
}

void cutTo(SceneName name) {
    engine::stage().replace([name] { return createScene(name); });
}

void crossFadeTo(SceneName name) {
    engine::stage().replace([name] { return createScene(name); }, kCrossFade);
}

bool isUnderWay() {
    return engine::stage().isChanging();
}

} // namespace game::SceneChange
