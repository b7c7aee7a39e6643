/*
 * Lets one finger at a time press a button. The touch that begins on a shown button takes hold of
 * it, moves only change whether it looks pressed, and the last touch lets go, activating it if the
 * finger is still inside.
 */
#include "engine/Menu.h"

#include <utility>

#include "engine/Engine.h"

namespace engine {
namespace {

bool isShown(const Node* node) {
    // Hidden ancestors hide a node too; null stands for the end above the root.
    return !node || (node->isVisible() && isShown(node->parent()));
}

} // namespace

Button::Button(const std::string& normalPath, const std::string& pressedPath, Callback callback)
    : Sprite(normalPath), normal(frame()), pressed(assets().picture(pressedPath)), callback(std::move(callback)) {}

Button* Menu::addButton(const std::string& normalPath, const std::string& pressedPath, Vec2 position,
                        Button::Callback callback) {
    Button* button = add(std::make_shared<Button>(normalPath, pressedPath, std::move(callback)));
    button->setPosition(position);
    return button;
}

Button* Menu::shownButtonAt(Vec2 point) const {
    for (const auto& child : children()) {
        // The first shown child at the point settles the search, even if it is no Button and the
        // result is null.
        if (isShown(child.get()) && child->covers(point)) return dynamic_cast<Button*>(child.get());
    }
    return nullptr;
}

bool Menu::isHeldButtonAt(Vec2 point) const {
    return isShown(held) && held->covers(point);
}

void Menu::follow(const Touch& touch) {
    if (touch.phase == Touch::Phase::Began && !held) {
        held = shownButtonAt(touch.point);
        finger = touch.finger;
    }
    if (!held || touch.finger != finger) return;

    const bool isInside = isHeldButtonAt(touch.point);
    held->setPressed(isInside && !touch.isLast());
    if (!touch.isLast()) return;
    // Let go before activating, so that the menu is already free while the button acts.
    Button* const released = std::exchange(held, nullptr);
    if (isInside && touch.phase == Touch::Phase::Ended) released->activate();
}

} // namespace engine
