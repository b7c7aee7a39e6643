#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bake/Drawing.h"

namespace bake {

/// A transparent picture that drawings are painted on.
class Image {
public:
    Image(double width, double height);

    /// Paints the part `from` of the drawing so that it fills `to`.
    void paint(Drawing& drawing, const Box& from, const Box& to);
    /// The smallest box round everything that has been painted.
    Box inkBounds() const;
    std::string png() const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
};

/// Makes this file the only font there is, so that lettering comes out the same on every machine.
void useOnlyFont(const std::filesystem::path& font);

} // namespace bake
