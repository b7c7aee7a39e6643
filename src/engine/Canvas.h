#pragma once

#include <memory>
#include <string>

#include "engine/Assets.h"

namespace engine {

/// One line of lettering. It never changes, so a canvas may keep its pixels for as long as anyone holds it.
struct Text {
    std::string string;
    std::filesystem::path font;
    int pointSize = 0;
};

struct Paint {
    Colour colour;
    int opacity = 0;
};

/// What the scene tree is drawn on. Coordinates are design points.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// The frame's bottom left corner lies at the origin of `toScreen`.
    virtual void drawFrame(const Frame& frame, const Transform& toScreen, Paint paint) = 0;
    /// The middle of the text lies at the origin of `toScreen`.
    virtual void drawText(const std::shared_ptr<const Text>& text, const Transform& toScreen, Paint paint) = 0;
    /// This picture is off the screen, but may scroll into view soon.
    virtual void expect(const std::shared_ptr<const Picture>& picture) = 0;

    /// All that is drawn between these two is laid over the rest as one see-through sheet.
    virtual void beginOverlay() = 0;
    virtual void endOverlay(int opacity) = 0;
};

} // namespace engine
