// Seventh task: twelve bugs sit on holes under the last shelves, six on each half of the section.

#include "game/upkeep/ShoppingScene.h"

namespace game {
namespace {

constexpr int kSection = 6;
constexpr size_t kBugsPerHalf = 6;

constexpr Vec2 kHoles[] = {
    {315.77466f, 174.00002f}, {407.04227f, 117.999985f}, {508.4507f, 176.00002f},  {608.169f, 120.00003f},
    {697.74646f, 175.99998f}, {783.9436f, 122},          {1143.3804f, 176.00002f}, {1224.5073f, 112},
    {1303.9438f, 176.00002f}, {1396.9016f, 114.00006f},  {1498.3103f, 173.99998f}, {1596.3379f, 113.99997f},
};
/// How far each bug of a half turns on its hole.
constexpr float kTurns[kBugsPerHalf] = {180, 90, 120, 150, -180, -90};

} // namespace

void ShoppingScene::buildBugStage() {
    Sprite& shelf = strip->shelf(kSection);
    for (const Vec2 hole : kHoles) addSprite(shelf, "repair scene/s5/hole.png", hole);
    for (const Vec2 hole : kHoles) {
        Sprite* bug = addSprite(shelf, "repair scene/s3/1.png", hole);
        bug->run(pulse(0.5f, 1, 1));
        bug->run(forever(sequence(rotateTo(1, kTurns[bugs.size() % kBugsPerHalf]), delay(1), rotateTo(1, 0))));
        bugs.push_back(bug);
    }
}

void ShoppingScene::startBugStage() {
    sprayBottle->show();
    bugSprayActive = true;
}

void ShoppingScene::sprayBugs(Vec2 point) {
    sprayOneOf(bugs, point);
    if (bugs.size() == kBugsPerHalf) strip->jump(kSection, View::RightHalf);
}

void ShoppingScene::endBugStageIfClear() {
    if (!bugSprayActive || !bugs.empty()) return;
    bugSprayActive = false;
    sprayBottle->hide();
    showSaleGirl();
}

} // namespace game
