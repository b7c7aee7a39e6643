/*
 * Translates SDL's mouse, finger and key events into the engine's touches and key codes. `touchOf`
 * picks the phase from the event type and leaves the position to one of two helpers, each of which
 * drops events that SDL imitates from the other kind of device. Nothing is remembered between
 * calls.
 */
#include "platform/sdl/SdlInput.h"

namespace platform {
namespace {

using engine::Touch;

// Shared by press, moves and release, so that they read as one finger.
constexpr engine::FingerId kMouseFinger = -1;

template <class MouseEvent>
std::optional<Touch> mouseTouch(Touch::Phase phase, const MouseEvent& mouse, bool isLeftButton) {
    // A touch screen also imitates a mouse, and its fingers would count twice.
    if (!isLeftButton || mouse.which == SDL_TOUCH_MOUSEID) return std::nullopt;
    return Touch{phase, kMouseFinger, {float(mouse.x), float(mouse.y)}};
}

// SDL gives finger positions as fractions of the window: 0.5 across a width of 960 becomes 480.
// Mouse positions need no such scaling.
std::optional<Touch> fingerTouch(Touch::Phase phase, const SDL_TouchFingerEvent& finger, engine::Size window) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
    return Touch{phase, finger.fingerId, {finger.x * window.width, finger.y * window.height}};
}

} // namespace

std::optional<Touch> touchOf(const SDL_Event& event, engine::Size windowSize) {
    using enum Touch::Phase;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            return mouseTouch(Began, event.button, event.button.button == SDL_BUTTON_LEFT);
        case SDL_MOUSEMOTION:
            // A motion event carries a mask of the buttons held, so moves without the left button
            // yield no touch.
            return mouseTouch(Moved, event.motion, event.motion.state & SDL_BUTTON_LMASK);
        case SDL_MOUSEBUTTONUP:
            return mouseTouch(Ended, event.button, event.button.button == SDL_BUTTON_LEFT);
        case SDL_FINGERDOWN:
            return fingerTouch(Began, event.tfinger, windowSize);
        case SDL_FINGERMOTION:
            return fingerTouch(Moved, event.tfinger, windowSize);
        case SDL_FINGERUP:
            return fingerTouch(Ended, event.tfinger, windowSize);
        default:
            return std::nullopt;
    }
}

int keyCodeOf(const SDL_Keysym& key) {
    constexpr int kFirstOtherKey = 1000;
    // Scancodes are not negative, so other keys get 1000 or more: scancode 4 becomes 1004.
    return key.sym == SDLK_ESCAPE ? engine::kBackKey : kFirstOtherKey + key.scancode;
}

} // namespace platform
