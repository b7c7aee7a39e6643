/*
 * Starts the game and ties each scene name to the code that builds its scene. startUp makes the
 * application object; launch prepares the view, the frame rate and the design size, then opens the
 * title through the directory it has just set. Going to the background stops the frame loop, and
 * coming back starts it again.
 */
#include "game/app/GameApplication.h"

#include "game/checkout/DirectCashRegisterScene.h"
#include "game/menus/LevelList.h"
#include "game/menus/MainScene.h"
#include "game/menus/ResultScreens.h"
#include "game/menus/SceneSelection.h"
#include "game/shopcheckout/CashRegisterScene.h"
#include "game/shopping/CustomerShoppingScene.h"
#include "game/upkeep/RecyclingScene.h"
#include "game/upkeep/ShoppingScene.h"

namespace game {
namespace {

std::shared_ptr<Scene> createScene(SceneName name) {
    // clang-format off
    switch (name) {
        case SceneName::Title:          return MainScene::createScene();
        case SceneName::ModeChoice:     return SceneSelection::createScene();
        case SceneName::ShopLevels:     return SelectionScene::createScene();
        case SceneName::DirectLevels:   return SelectionScene2::createScene();
        case SceneName::DirectCheckout: return DirectCashRegisterScene::createScene();
        case SceneName::Aisles:         return CustomerShoppingScene::createScene();
        case SceneName::ShopCheckout:   return CashRegisterScene::createScene();
        case SceneName::Upkeep:         return ShoppingScene::createScene();
        case SceneName::Recycling:      return RecyclingScene::createScene();
        case SceneName::ShopLost:       return GameOver::createScene();
        case SceneName::DirectLost:     return GameOver2::createScene();
        case SceneName::ShopWon:        return LevelCompleted::createScene();
        case SceneName::DirectWon:      return LevelCompleted2::createScene();
    }
    // clang-format on
    return nullptr;
}

} // namespace

SurfaceFormat GameApplication::surfaceFormat() const {
    return {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8};
}

bool GameApplication::launch() {
    Engine& engine = Engine::current();
    if (!engine.hasView()) engine.createView("Tolvane");
    // 1.0 keeps this a floating-point division; 1 / 60 would give 0.
    engine.setFrameInterval(1.0 / 60);
    engine.setExactFit({960, 640});
    // The directory has to be in place before cutTo, which passes only a name and no way to build
    // the scene.
    SceneChange::setDirectory(createScene);
    SceneChange::cutTo(SceneName::Title);
    return true;
}

void GameApplication::enterBackground() {
    Engine::current().stopFrameLoop();
}

void GameApplication::enterForeground() {
    Engine::current().startFrameLoop();
}

} // namespace game

void engine::startUp() {
    debugLogTagged("main", "engine::startUp");
    // A local static is built on the first call only and lives until the program exits, so a
    // second call makes no second application.
    static game::GameApplication application;
}
