/*
 * Renders SVG drawings onto a Cairo surface in memory, measures what was painted and encodes it as
 * PNG. Paintings on one image add up, each over the earlier ones, so the order of calls decides
 * what lies in front. Failures of the libraries are turned into exceptions.
 */
#include "bake/Image.h"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdint>

namespace bake {
namespace {

// Takes ownership of the error, which may be null. The exception copies the message before the
// error is freed.
[[noreturn]] void fail(GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
    throw std::runtime_error(error ? error->message : "cannot render the drawing");
}

} // namespace

// A fraction of a pixel is cut off: a width of 96.5 gives 96.
Image::Image(double width, double height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(width), int(height)), cairo_surface_destroy) {}

void Image::paint(Drawing& drawing, const Box& from, const Box& to) {
    const std::string svg = drawing.text();
    GError* error = nullptr;
    // The renderer gets bytes with no base file, so it could not follow a relative link. That is
    // why the text must already contain the placed drawings.
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle) fail(error);

    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), cairo_destroy);
    // The clip is set before the scaling, so it is in pixels of this image. The whole drawing is
    // rendered below, and without the clip the parts outside `from` would spill over what lies
    // next to `to`.
    cairo_rectangle(pen.get(), to.x, to.y, to.width, to.height);
    cairo_clip(pen.get());
    // The last call acts on a point first. From {10, 20, 40, 40} to {0, 0, 80, 80}, the point (30,
    // 40) moves to (20, 20) and is then doubled to (40, 40).
    cairo_translate(pen.get(), to.x, to.y);
    cairo_scale(pen.get(), to.width / from.width, to.height / from.height);
    cairo_translate(pen.get(), -from.x, -from.y);

    const Box whole = drawing.viewBox();
    const RsvgRectangle viewport{whole.x, whole.y, whole.width, whole.height};
    if (!rsvg_handle_render_document(handle.get(), pen.get(), &viewport, &error)) fail(error);
}

Box Image::inkBounds() const {
    cairo_surface_flush(surface.get());
    const int width = cairo_image_surface_get_width(surface.get());
    const int height = cairo_image_surface_get_height(surface.get());
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    // Right and bottom lie one past the last pixel, so ink in columns 3 to 5 gives 3 and 6, a
    // width of 3. Any ink makes `right` at least 1, so 0 means that there is none.
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Alpha is the top byte of a pixel, so even the faintest edge counts as ink.
            if (pixels[y * width + x] >> 24 == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right == 0) throw std::runtime_error("the drawing is empty");
    return {double(left), double(top), double(right - left), double(bottom - top)};
}

std::string Image::png() const {
    std::string bytes;
    const auto append = [](void* to, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), append, &bytes);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
    return bytes;
}

void useOnlyFont(const std::filesystem::path& font) {
    // Starts with no fonts at all, then becomes the current configuration of the whole process, so
    // call this before any lettering is rendered. Fontconfig holds its own reference to it.
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> fonts(FcConfigCreate(), FcConfigDestroy);
    if (!FcConfigAppFontAddFile(fonts.get(), reinterpret_cast<const FcChar8*>(font.c_str())) ||
        !FcConfigSetCurrent(fonts.get())) {
        throw std::runtime_error("cannot use the font " + font.string());
    }
}

} // namespace bake
