/*
 * Draws the engine's pictures and texts through an SDL renderer. A frame runs from beginFrame(),
 * which sets the design size that all drawing is scaled from, to present(). Pictures and texts
 * both become a cell of a texture and a transform, and draw() then chooses between a plain copy, a
 * turned copy and free geometry. Between beginOverlay() and endOverlay() the drawing goes into a
 * texture of its own, which is then blended over the window.
 */
#include "platform/sdl/SdlCanvas.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/Node.h"

namespace platform {
namespace {

using namespace engine;

/// Seen through the shop's windows where no sky is hung behind them.
constexpr SDL_Color kDaylight{0xbf, 0xe6, 0xf7, 0xff};

Owned<SDL_Renderer> createRenderer(SDL_Window& window) {
    Owned<SDL_Renderer> renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) throw SdlError("cannot draw in the window");
    return renderer;
}

// The comparison is exact: even a scale of 1.001 takes the way through drawTurned().
bool isPlain(const Transform& transform) {
    return transform.xAxis == Vec2{1, 0} && transform.yAxis == Vec2{0, 1};
}

// The dot product of the axes is zero while they stand at right angles, however they are turned,
// scaled or mirrored. Axes {2, 0} and {0, 3} give 0, but {1, 0} and {0.5, 1} give 0.5, which no
// rotated rectangle can show.
bool isSkewed(const Transform& transform) {
    return std::abs(transform.xAxis.x * transform.yAxis.x + transform.xAxis.y * transform.yAxis.y) > 1e-4f;
}

} // namespace

SdlCanvas::SdlCanvas(SDL_Window& window) : renderer(createRenderer(window)), textures(*renderer) {}

SDL_Point SdlCanvas::outputSize() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return size;
}

void SdlCanvas::stretchAndClear() {
    const SDL_Point output = outputSize();
    // Each axis has its own scale: a design of 960 by 640 on an output of 1920 by 1440 is drawn 2
    // times as wide and 2.25 times as high.
    SDL_RenderSetScale(renderer.get(), float(output.x) / designSize.width, float(output.y) / designSize.height);
    SDL_SetRenderDrawColor(renderer.get(), kDaylight.r, kDaylight.g, kDaylight.b, kDaylight.a);
    SDL_RenderClear(renderer.get());
}

void SdlCanvas::beginFrame(Size size) {
    designSize = size;
    // An overlay stays through the first frame that does without it and is freed at the start of
    // the next, so a running fade keeps its texture.
    if (!std::exchange(wasOverlayUsed, false)) overlay.reset();
    textures.dropUnused();
    textures.uploadReady();
    stretchAndClear();
}

void SdlCanvas::present() {
    SDL_RenderPresent(renderer.get());
}

// Call it after drawing and before present(), as the back buffer's content is not defined
// afterwards.
Owned<SDL_Surface> SdlCanvas::snapshot() {
    const SDL_Point size = outputSize();
    Owned<SDL_Surface> shot(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
    if (!shot || SDL_RenderReadPixels(renderer.get(), nullptr, shot->format->format, shot->pixels, shot->pitch) != 0) {
        throw SdlError("cannot read the screen");
    }
    return shot;
}

void SdlCanvas::beginOverlay() {
    wasOverlayUsed = true;
    const SDL_Point size = outputSize();
    SDL_Point current{};
    if (overlay) SDL_QueryTexture(overlay.get(), nullptr, nullptr, &current.x, &current.y);
    // Without an overlay the current size is still 0 by 0, so one test covers both the first use
    // and a resized window.
    if (current.x != size.x || current.y != size.y) {
        overlay.reset(
            SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    }
    // A renderer that cannot draw into a texture draws straight on, and the fade becomes a cut.
    SDL_SetRenderTarget(renderer.get(), overlay.get());
    // A texture as target starts with a scale of 1 and still holds its last drawing, so it needs
    // both steps again.
    stretchAndClear();
}

void SdlCanvas::endOverlay(int opacity) {
    if (!overlay) return;
    // This also brings back the window's own scale, so the rectangle below is in design units.
    SDL_SetRenderTarget(renderer.get(), nullptr);
    SDL_SetTextureBlendMode(overlay.get(), SDL_BLENDMODE_BLEND);
    // Opacity has to lie within 0 to 255, since the cast would wrap 256 round to 0.
    SDL_SetTextureAlphaMod(overlay.get(), Uint8(opacity));
    const SDL_FRect whole{0, 0, designSize.width, designSize.height};
    SDL_RenderCopyF(renderer.get(), overlay.get(), nullptr, &whole);
}

void SdlCanvas::drawFrame(const Frame& frame, const Transform& toScreen, Paint paint) {
    const Textures::Entry& image = textures.of(frame.picture);
    const auto [corner, size] = frame.cell;
    const SDL_Rect cell{int(corner.x), int(corner.y), int(size.width), int(size.height)};
    SDL_Rect inked;
    if (!SDL_IntersectRect(&cell, &image.area, &inked)) return;
    // The texture holds only image.area of the picture, so the trimmed left and bottom margins are
    // put back as an offset. A cell {100, 0, 64, 64} and an area {110, 8, 200, 40} meet in {110,
    // 8, 54, 40}, which moves the drawing 10 right and 0 + 64 - 8 - 40 = 16 up.
    const Transform pastMargin{.origin = {float(inked.x - cell.x), float(cell.y + cell.h - inked.y - inked.h)}};
    draw(image, {inked.x - image.area.x, inked.y - image.area.y, inked.w, inked.h}, toScreen * pastMargin, paint);
}

void SdlCanvas::drawText(const std::shared_ptr<const Text>& text, const Transform& toScreen, Paint paint) {
    const Textures::Entry& image = textures.of(text);
    // Puts the text's middle on the transform's origin: an image of 100 by 20 starts at {-50,
    // -10}.
    const Transform fromMiddle{.origin = Vec2{float(image.area.w), float(image.area.h)} * -0.5f};
    draw(image, image.area, toScreen * fromMiddle, paint);
}

void SdlCanvas::draw(const Textures::Entry& image, const SDL_Rect& cell, const Transform& toScreen, Paint paint) {
    SDL_Texture& texture = *image.texture;
    const SDL_Color colour{paint.colour.red, paint.colour.green, paint.colour.blue, Uint8(paint.opacity)};
    // Both settings stay on the texture, which other draws share, so they are set for each draw.
    SDL_SetTextureColorMod(&texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(&texture, colour.a);
    if (isPlain(toScreen)) return drawPlain(image, cell, toScreen.origin, paint.opacity == kOpaque);

    SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_BLEND);
    isSkewed(toScreen) ? drawSkewed(image, cell, toScreen, colour) : drawTurned(texture, cell, toScreen);
}

/// On whole points, so that it stays sharp, and only the patches that are on the screen.
void SdlCanvas::drawPlain(const Textures::Entry& image, const SDL_Rect& cell, Vec2 bottomLeft, bool isOpaque) {
    const SDL_FPoint corner = toSdl(bottomLeft + Vec2{0, float(cell.h)});
    // The shift leads from texture to screen. For a corner at 30.4 and a cell that starts at
    // column 64 it is 30 - 64 = -34, so the screen begins at column 34 of the texture. floor()
    // rounds alike on both sides of zero, where a bare cast would cut towards it.
    const SDL_Point shift{int(std::floor(corner.x + 0.5f)) - cell.x, int(std::floor(corner.y + 0.5f)) - cell.y};
    const SDL_Rect screen{-shift.x, -shift.y, int(designSize.width), int(designSize.height)};
    SDL_Rect seen;
    if (!SDL_IntersectRect(&cell, &screen, &seen)) return;

    for (const Patch& patch : image.patches) {
        SDL_Rect from;
        if (!SDL_IntersectRect(&patch.area, &seen, &from)) continue;
        const SDL_FRect to{float(from.x + shift.x), float(from.y + shift.y), float(from.w), float(from.h)};
        // Even a solid patch must blend while the whole image is faded.
        const bool needsBlending = !patch.isSolid || !isOpaque;
        SDL_SetTextureBlendMode(image.texture.get(), needsBlending ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderCopyF(renderer.get(), image.texture.get(), &from, &to);
    }
}

void SdlCanvas::drawTurned(SDL_Texture& texture, const SDL_Rect& cell, const Transform& toScreen) {
    const Size size{float(cell.w), float(cell.h)};
    // SDL turns the rectangle about its middle, so the middle is what has to be placed exactly.
    const SDL_FPoint middle = toSdl(toScreen.apply(size.centre()));
    const float width = size.width * std::hypot(toScreen.xAxis.x, toScreen.xAxis.y);
    const float height = size.height * std::hypot(toScreen.yAxis.x, toScreen.yAxis.y);
    const SDL_FRect to{middle.x - width / 2, middle.y - height / 2, width, height};
    // A y axis of {0, 1} gives 0 degrees, and one of {1, 0}, pointing right, gives 90.
    const double clockwise = std::atan2(toScreen.yAxis.x, toScreen.yAxis.y) * 180 / std::numbers::pi;
    // The lengths above lose the sign of a mirrored axis, but the determinant keeps it. Upside
    // down, with a y axis of {0, -1}, is 180 degrees and a horizontal flip.
    const SDL_RendererFlip flip = toScreen.determinant() < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    SDL_RenderCopyExF(renderer.get(), &texture, &cell, &to, clockwise, nullptr, flip);
}

/// Only for what nothing else can draw: the software renderer is slow at geometry, and crashes on large quads.
void SdlCanvas::drawSkewed(const Textures::Entry& image, const SDL_Rect& cell, const Transform& toScreen,
                           SDL_Color colour) {
    // Texture rows count downwards from the top, so up = 1 takes the cell's first row.
    const auto corner = [&](int right, int up) {
        const SDL_FPoint inTexture{float(cell.x + right * cell.w) / float(image.area.w),
                                   float(cell.y + (1 - up) * cell.h) / float(image.area.h)};
        // Geometry ignores the texture's colour and alpha settings, so each corner carries the
        // colour.
        return SDL_Vertex{toSdl(toScreen.apply({float(right * cell.w), float(up * cell.h)})), colour, inTexture};
    };
    const SDL_Vertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer.get(), image.texture.get(), corners, 4, kTriangles, 6);
}

} // namespace platform
