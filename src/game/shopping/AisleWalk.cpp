/*
 * Turns a held button into a walk. A touch on a visible button sets that direction's flag and
 * starts a timer, which calls update once a frame. Short of its limit the figure moves 20 points a
 * frame; beyond it the strip scrolls by the same amount. The end of a touch clears both flags,
 * cancels the timer and tells the walker to stop.
 */
#include "game/shopping/AisleWalk.h"

namespace game {
namespace {

/// Points in each frame.
constexpr float characterSpeed = 20;
constexpr float leftLimitX = 91.23938f;
constexpr int kPressedOverlayTag = 1;

Sprite* addWalkButton(Node& screen, const std::string& picture, float fromRightEdge) {
    Sprite* button = addSprite(screen, picture + ".png", {}, 15);
    const Size area = screenSize();
    button->setPosition({area.width - button->size().width / 2 - fromRightEdge, area.height / 2 - 280});
    // press and touchEnded find this overlay by its tag, so no other child of the button may carry
    // it.
    addHiddenSprite(*button, picture + "1.png", button->size().centre(), 1)->setTag(kPressedOverlayTag);
    return button;
}

} // namespace

AisleWalk::AisleWalk(Node& screen, AisleStrip& strip, Walker& walker, float rightLimitX)
    : strip(strip),
      walker(walker),
      rightLimitX(rightLimitX),
      forwardButton(addWalkButton(screen, "forward", 0)),
      backwardButton(addWalkButton(screen, "backward", 100)),
      everyFrame(screen, [this] { update(); }) {}

void AisleWalk::showButtons(bool shown) {
    forwardButton->setVisible(shown);
    backwardButton->setVisible(shown);
}

void AisleWalk::touchBegan(Vec2 point) {
    // The forward button speaks for both, as showButtons switches them together.
    if (!forwardButton->isVisible()) return;
    if (forwardButton->covers(point)) press(*forwardButton, isMovingForward, Direction::Forward);
    if (backwardButton->covers(point)) press(*backwardButton, isMovingBackward, Direction::Backward);
}

void AisleWalk::press(Sprite& button, bool& isMoving, Direction direction) {
    button.childTagged(kPressedOverlayTag)->show();
    Sounds::play(Sounds::kClick);
    isMoving = true;
    runParallaxing();
    walker.startStriding(direction);
}

void AisleWalk::touchEnded() {
    // Without this check, the end of a touch that held no button would still reach stopStriding
    // and stop what the walker is doing.
    if (!isMovingForward && !isMovingBackward) return;
    isMovingForward = isMovingBackward = false;
    everyFrame.cancel();
    for (Sprite* button : {forwardButton, backwardButton}) button->childTagged(kPressedOverlayTag)->hide();
    walker.stopStriding();
}

void AisleWalk::runParallaxing() {
    everyFrame.every(Engine::current().frameInterval());
}

void AisleWalk::update() {
    if (isMovingForward) moveCharacterForward(walker.walkingFigure());
    if (isMovingBackward) moveCharacterBackward(walker.walkingFigure());
}

void AisleWalk::moveCharacterForward(Node& figure) {
    // The position is read again after the step, so the frame that crosses the limit also scrolls:
    // with a limit of 551.38, a figure at 540 goes to 560 and the strip moves 20 at once.
    if (figure.x() < rightLimitX) figure.setPosition(figure.position() + Vec2{characterSpeed, 0});
    if (figure.x() > rightLimitX) strip.scroll(characterSpeed);
}

void AisleWalk::moveCharacterBackward(Node& figure) {
    if (figure.x() > leftLimitX) figure.setPosition(figure.position() - Vec2{characterSpeed, 0});
    if (figure.x() <= leftLimitX) strip.scroll(-characterSpeed);
}

} // namespace game
