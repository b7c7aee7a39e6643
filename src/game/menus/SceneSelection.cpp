/*
 * Shows two mode cards and answers a tap with a click, a short bounce and a scene change. The
 * direct mode goes straight to its levels; the shop mode may lead to the upkeep first, depending
 * on the stored open level.
 */
#include "game/menus/SceneSelection.h"

#include "game/menus/LevelList.h"

namespace game {
namespace {

constexpr Vec2 kDirectCard{165.63379f, 289.00006f};
constexpr Vec2 kShopCard{770.70416f, 288.00006f};

void bounce(Sprite* card, void (*then)()) {
    Sounds::play(Sounds::kClick);
    // The call is the last step of the sequence, so the 0.2 seconds of bounce are seen before the
    // scene changes.
    card->run(sequence(scaleTo(0.1, 1.2f), scaleTo(0.1, 1), call(then)));
}

} // namespace

bool SceneSelection::setUp() {
    if (!openScreen(Banner::Show)) return false;
    addBackdrop("sceneselection/bg.png");
    modeOption1 = addSprite(*this, "sceneselection/1.png", kDirectCard);
    modeOption2 = addSprite(*this, "sceneselection/2.png", kShopCard);
    return true;
}

bool SceneSelection::touchBegan(Vec2 point) {
    if (modeOption1->covers(point)) bounce(modeOption1, callNextScene);
    if (modeOption2->covers(point)) bounce(modeOption2, callNextScene2);
    return true;
}

void SceneSelection::callNextScene() {
    SceneChange::cutTo(SceneName::DirectLevels);
}

void SceneSelection::callNextScene2() {
    // The shop needs looking after before its first level, and again before every tenth.
    const int openLevel = store().get(SelectionScene::UNLOCK_LEVEL_NUM);
    // An open level of 1, 10 or 20 leads to the upkeep, 11 to the list. A stored 0 also counts as
    // due.
    const bool isUpkeepDue = openLevel == 1 || openLevel % 10 == 0;
    SceneChange::cutTo(isUpkeepDue ? SceneName::Upkeep : SceneName::ShopLevels);
}

} // namespace game
