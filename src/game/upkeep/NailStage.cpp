// Fourth task: a new plank goes over each sawn-out patch. Brought to a plank, the hammer drives its four nails home.

#include "game/upkeep/ShoppingScene.h"

namespace game {
namespace {

constexpr int kSection = 2;
constexpr int kNailsPerPlank = 4;

struct Nail {
    Vec2 onPlank;
    /// Where on the screen the hammer is held to strike it.
    Vec2 hammer;
};

// In the order of striking, four to a plank. nails is filled in the same order, so one index
// serves both.
constexpr Nail kNails[] = {
    {{15.774658f, 76.000015f}, {496.90155f, 198}}, {{47.88733f, 76.00003f}, {529.0142f, 198}},
    {{22.535217f, 38}, {503.6621f, 162.00002f}},   {{59.718323f, 38}, {540.8452f, 162.00002f}},
    {{12.394379f, 54}, {216.33813f, 286}},         {{32.676086f, 53.99997f}, {238.30992f, 286}},
    {{17.464783f, 25.99997f}, {223.09868f, 260}},  {{41.12677f, 25.99997f}, {245.07048f, 260}},
};

constexpr Vec2 kFirstPlank{641.5634f, 202};
constexpr Vec2 kSecondPlank{1313.6763f, 304};

} // namespace

void ShoppingScene::buildNailStage() {
    newPlank1 = addHiddenSprite(strip->shelf(kSection), "repair scene/s2/repair.png", kFirstPlank, 1);
    newPlank2 = addHiddenSprite(strip->shelf(kSection), "repair scene/s2/repair2.png", kSecondPlank, 1);
    for (const Nail& nail : kNails) {
        // nails.size() is the index of the nail about to be added: 0 to 3 go on the first plank, 4
        // to 7 on the second.
        Sprite& plank = nails.size() < kNailsPerPlank ? *newPlank1 : *newPlank2;
        nails.push_back(addSprite(plank, "repair scene/s2/n1.png", nail.onPlank));
    }
}

void ShoppingScene::startNailStage() {
    // It comes back where its last swing at the posts left it.
    hammer->setAnchor({0, 0});
    hammer->setMirrored(false);
    hammer->setRotation(0);
    hammer->show();
    // plank2Pending waits for onFirstPlankNailed, which keeps the planks in order.
    nailHammerPickable = plank1Pending = true;
    newPlank1->show();
    newPlank2->show();
    pointAtPatch(1);
}

void ShoppingScene::dragNailHammer(Vec2 point) {
    hammer->setPosition(point);
    if (plank1Pending && isTouching(hammer, hitMarker1)) nailDown(1, plank1Pending, [this] { onFirstPlankNailed(); });
    if (plank2Pending && isTouching(hammer, hitMarker2)) nailDown(2, plank2Pending, [this] { onSecondPlankNailed(); });
}

void ShoppingScene::nailDown(int plankNo, bool& pending, std::function<void()> then) {
    hintHand2->hide();
    // Cleared before the hammer starts, so that a further drag over the marker cannot start the
    // same plank again.
    pending = nailHammerPickable = false;
    hammer->setTag(NotHeld);

    // For plank 2 this gives 4 and 7.
    const int first = (plankNo - 1) * kNailsPerPlank, last = first + kNailsPerPlank - 1;
    std::vector<Action> steps;
    for (int i = first; i <= last; ++i) {
        for (const int strike : {1, 2}) {
            // The nail is captured by value, because the call runs long after this loop has ended.
            const auto hit = [nail = nails[i], strike] { hammerNailStep(nail, strike); };
            // A strike takes 1 second, so a nail takes 2 and the move after it 0.5: 10 seconds for
            // a plank.
            steps.push_back(sequence(rotateTo(0.5, -45), rotateTo(0.5, 0), call(hit)));
        }
        // The last nail has no successor on its plank, and after nail 7 the index would run past
        // the table, so the hammer goes to the middle of the screen.
        steps.push_back(moveTo(0.5, i < last ? kNails[i + 1].hammer : visibleSize.centre()));
    }
    // The steps contain only the moves to later nails, so the hammer is put at the first one here.
    hammer->setPosition(kNails[first].hammer);
    hammer->run(sequence(sequence(std::move(steps)), call(std::move(then))));
}

void ShoppingScene::hammerNailStep(Sprite* nail, int strike) {
    nail->setPicture(strike == 1 ? "repair scene/s2/n2.png" : "repair scene/s2/n3.png");
    playHammerSound();
}

void ShoppingScene::onFirstPlankNailed() {
    nailHammerPickable = plank2Pending = true;
    strip->jump(kSection, View::RightHalf);
    pointAtPatch(2);
}

void ShoppingScene::onSecondPlankNailed() {
    hammer->hide();
    // jump moves a single section, so the finished one has to be sent away as well as the next one
    // brought in.
    strip->jump(kSection, View::GoneToTheLeft);
    strip->jump(kSection + 1, View::LeftHalf);
    toolPanel->arm(ToolPanel::sprayButton, [this] { startPestStage(); });
}

} // namespace game
