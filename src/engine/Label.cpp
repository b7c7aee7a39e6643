/*
 * Shows one line of text, which it shares with the canvas as an immutable Text.
 */
#include "engine/Label.h"

#include "engine/Engine.h"

namespace engine {

Label::Label(const std::string& text, const std::string& fontPath, int pointSize)
    : line(std::make_shared<const Text>(Text{text, assets().file(fontPath), pointSize})) {}

void Label::setText(const std::string& text) {
    // Replaced, never altered, as a canvas may still hold the old one; an equal string keeps it.
    if (text != line->string) line = std::make_shared<const Text>(Text{text, line->font, line->pointSize});
}

void Label::draw(Canvas& canvas, const Transform& toScreen) const {
    if (!text().empty()) canvas.drawText(line, toScreen, {colour, opacity()});
}

} // namespace engine
