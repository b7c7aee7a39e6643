/*
 * Sells extra level time in a pop-up that holds the level clock while it is open. A touch on the
 * top bar's button opens the window and pauses the clock; a touch on an offer pays from the mode's
 * coins, adds the seconds and closes it. Both ways out, a purchase and the close button, go
 * through close, which sets the clock running again.
 */
#include "game/checkout/SaveTimeWindow.h"

namespace game {
namespace {

struct Offer {
    int coins;
    int seconds;
    Vec2 position;
};

constexpr Offer SaveTimeOffers[] = {
    {2, 30, {307.0423f, 185}},
    {4, 60, {307.0423f, 133}},
    {6, 120, {307.0423f, 81.000015f}},
};

constexpr Vec2 kButtonOnTopBar{712.6761f, 31};
constexpr Vec2 kCloseButton{429.01404f, 336.99997f};

} // namespace

SaveTimeWindow::SaveTimeWindow(Node& screen, TopBar& topBar, LevelTimer& levelTimer, Mode& mode)
    : topBar(topBar),
      levelTimer(levelTimer),
      mode(mode),
      saveTimeButton(addSprite(topBar, "buttons/savetime/button.png", kButtonOnTopBar, 5)),
      saveTimeWindow(addHiddenSprite(screen, "buttons/savetime/timSaveWindow.png", screenSize().centre(), 25)) {
    addSprite(*saveTimeWindow, "buttons/layer.png", saveTimeWindow->size().centre(), -1);
    for (const Offer& offer : SaveTimeOffers) {
        // The list's size before the push numbers the picture, so the three offers get 1.png,
        // 2.png and 3.png, in the order of SaveTimeOffers.
        const std::string picture = formatted("buttons/savetime/%zu.png", saveTimeOffers.size() + 1);
        saveTimeOffers.push_back(addSprite(*saveTimeWindow, picture, offer.position, 5));
    }
    saveTimeWindow->add(std::make_shared<Menu>(), 10)
        ->addButton("buttons/savetime/close.png", "buttons/savetime/close1.png", kCloseButton,
                    [this](Button*) { btnCallBack(); });
}

void SaveTimeWindow::touchBegan(Vec2 point) {
    if (saveTimeButton->covers(point)) open();
    if (!saveTimeWindow->isVisible()) return;
    for (size_t i = 0; i < saveTimeOffers.size(); ++i) {
        if (saveTimeOffers[i]->covers(point)) buy(i);
    }
}

void SaveTimeWindow::open() {
    saveTimeWindow->show();
    levelTimer.pause();
}

void SaveTimeWindow::close() {
    saveTimeWindow->hide();
    levelTimer.resume();
}

void SaveTimeWindow::buy(size_t offerIndex) {
    const Offer& offer = SaveTimeOffers[offerIndex];
    // With too few coins nothing is taken, and the window stays open with the clock still paused.
    if (!mode.spendCoins(offer.coins)) return;
    topBar.refresh();
    debugLog("coins btn %zu...", offerIndex + 1);
    // With 25 seconds left, the 4-coin offer makes 85, and the label first shows 84, a second
    // after close resumes the clock.
    levelTimer.addTime(offer.seconds);
    close();
}

void SaveTimeWindow::btnCallBack() {
    Sounds::play(Sounds::kClick);
    close();
}

} // namespace game
