#pragma once

#include "engine/Canvas.h"
#include "engine/Node.h"

namespace engine {

/// One line of text in a TrueType font, centred on the node's position. It is white unless coloured.
class Label : public Node {
public:
    Label(const std::string& text, const std::string& fontPath, int pointSize);

    const std::string& text() const { return line->string; }
    void setText(const std::string& text);
    void setColour(Colour newColour) { colour = newColour; }

    void draw(Canvas& canvas, const Transform& toScreen) const override;

private:
    std::shared_ptr<const Text> line;
    Colour colour;
};

} // namespace engine
