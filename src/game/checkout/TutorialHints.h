#pragma once

#include "game/checkout/CounterStyle.h"
#include "game/common/SceneKit.h"

namespace game {

/// The pop-up and the bouncing hand that teach the till on the first two levels. On later levels they stay hidden.
class TutorialHints {
public:
    TutorialHints(Node& screen, int levelNum, const CounterStyle& style);

    void explainPricing() { hintPopUp->setVisible(isTeaching); }
    void pointAtPlusKey();
    void pointAtNotes();
    void pointAtCashKey();
    void hideHand() { hintHand->hide(); }
    void hidePopUp() { hintPopUp->hide(); }

private:
    void bounce(Vec2 rest, Vec2 swing, bool jumpThere);

    bool isTeaching;
    bool handJumpsToHint;
    Sprite* hintHand;
    Sprite* hintPopUp;
};

} // namespace game
