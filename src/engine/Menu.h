#pragma once

#include <functional>

#include "engine/Sprite.h"
#include "engine/Touch.h"

namespace engine {

/// A sprite with a second picture for while it is held down. It works as the child of a Menu.
class Button : public Sprite {
public:
    using Callback = std::function<void(Button* sender)>;

    Button(const std::string& normalPath, const std::string& pressedPath, Callback callback);

    void setPressed(bool isPressed) { setFrame(isPressed ? pressed : normal); }
    void activate() { callback(this); }

private:
    Frame normal;
    Frame pressed;
    Callback callback;
};

/// A group of buttons. It takes a touch that begins on one of them away from the layer, follows that one finger, and
/// fires when the finger is lifted inside the button.
class Menu : public Node {
public:
    Button* addButton(const std::string& normalPath, const std::string& pressedPath, Vec2 position,
                      Button::Callback callback);

    Button* shownButtonAt(Vec2 point) const;
    /// Is handed every event of a touch that began on one of its buttons.
    void follow(const Touch& touch);

private:
    bool isHeldButtonAt(Vec2 point) const;

    Button* held = nullptr;
    FingerId finger = 0;
};

} // namespace engine
