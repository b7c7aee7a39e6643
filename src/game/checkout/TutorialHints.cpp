/*
 * Shows one hint hand that the pointAt methods move between the plus key, the notes and the cash
 * key. They all go through bounce, which does nothing on levels above 2.
 */
#include "game/checkout/TutorialHints.h"

namespace game {
namespace {

constexpr int kLastLevelWithHints = 2;
constexpr Vec2 kPopUp{127.60562f, 374};

} // namespace

TutorialHints::TutorialHints(Node& screen, int levelNum, const CounterStyle& style)
    : isTeaching(levelNum <= kLastLevelWithHints),
      handJumpsToHint(style.handJumpsToHint),
      hintHand(addHiddenSprite(screen, "counterScene/hand.png", screenSize().centre(), 24)),
      hintPopUp(addHiddenSprite(screen, "counterScene/popUp.png", kPopUp, style.hintPopUpZ)) {}

void TutorialHints::pointAtPlusKey() {
    bounce({276.33807f, 282}, {259.43665f, 266}, true);
}

void TutorialHints::pointAtNotes() {
    bounce({413.23962f, 290.00012f}, {443.66217f, 312.00015f}, handJumpsToHint);
}

void TutorialHints::pointAtCashKey() {
    bounce({265.35233f, 100.00014f}, {291.54947f, 118.00012f}, handJumpsToHint);
}

void TutorialHints::bounce(Vec2 rest, Vec2 swing, bool jumpThere) {
    if (!isTeaching) return;
    hintHand->show();
    // Without the jump, the hand glides from wherever it was to the swing point in the first half
    // second.
    if (jumpThere) hintHand->setPosition(rest);
    // The previous bounce never ends by itself and would go on pulling the hand to its old place.
    hintHand->stopActions();
    hintHand->run(forever(sequence(moveTo(0.5, swing), moveTo(0.5, rest))));
}

} // namespace game
