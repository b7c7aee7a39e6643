/*
 * Turns decoded pictures and rendered texts into SDL textures, found again by the address of their
 * source. Both `of` overloads return an existing entry or make one on the spot, while `expect` and
 * `uploadReady` let pictures arrive ahead of need. New entries all pass through `store`, which
 * crops the texture to the patches.
 */
#include "platform/sdl/Textures.h"

#include "platform/sdl/Memory.h"

namespace platform {
namespace {

/// About a department's wall.
constexpr int kPixelsPerFrame = 1'000'000;
/// So many go at once only when a screen does.
constexpr size_t kTexturesOfAScreen = 10;

// The smallest rectangle round all patches: {10, 20, 30, 40} and {50, 10, 20, 20} give {10, 10,
// 60, 50}. Without patches it is 1 x 1, because SDL makes no texture of zero size.
SDL_Rect boundsOf(const std::vector<Patch>& patches) {
    SDL_Rect bounds = patches.empty() ? SDL_Rect{0, 0, 1, 1} : patches.front().area;
    for (const Patch& patch : patches) SDL_UnionRect(&bounds, &patch.area, &bounds);
    return bounds;
}

} // namespace

const Textures::Entry& Textures::of(const std::shared_ptr<const engine::Picture>& picture) {
    const auto found = entries.find(picture.get());
    return found != entries.end() ? found->second : upload(decoder.take(picture));
}

const Textures::Entry& Textures::of(const std::shared_ptr<const engine::Text>& text) {
    if (const auto found = entries.find(text.get()); found != entries.end()) return found->second;
    const Owned<SDL_Surface> pixels(TTF_RenderUTF8_Blended(&fontOf(*text), text->string.c_str(), {255, 255, 255, 255}));
    if (!pixels) throw engine::AssetError(text->font);
    return store(text, *pixels, {{{0, 0, pixels->w, pixels->h}, false}});
}

void Textures::expect(const std::shared_ptr<const engine::Picture>& picture) {
    if (!entries.contains(picture.get())) decoder.request(picture);
}

void Textures::dropUnused() {
    const size_t dropped = std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
    if (dropped >= kTexturesOfAScreen) returnFreedMemory();
}

void Textures::uploadReady() {
    // The limit is tested before each picture, so a frame can overshoot it: after 900,000 pixels,
    // one more picture of 800,000 still goes up. Only the cropped area counts.
    for (int uploaded = 0; uploaded < kPixelsPerFrame;) {
        std::optional<Decoded> decoded = decoder.takeReady();
        if (!decoded) return;
        const SDL_Rect area = upload(std::move(*decoded)).area;
        uploaded += area.w * area.h;
    }
}

const Textures::Entry& Textures::upload(Decoded decoded) {
    if (!decoded.pixels) throw engine::AssetError(decoded.picture->file);
    return store(decoded.picture, *decoded.pixels, std::move(decoded.patches));
}

// The returned reference survives later insertions, as an unordered map does not move its
// elements, but not the erasing of its entry in `dropUnused`.
const Textures::Entry& Textures::store(const std::shared_ptr<const void>& source, SDL_Surface& pixels,
                                       std::vector<Patch> patches) {
    const SDL_Rect area = boundsOf(patches);
    for (Patch& patch : patches) {
        // From the picture's coordinates to the texture's: with an area starting at x = 30, a
        // patch at 45 moves to 15.
        patch.area.x -= area.x;
        patch.area.y -= area.y;
    }
    Owned<SDL_Texture> texture(
        SDL_CreateTexture(&renderer, pixels.format->format, SDL_TEXTUREACCESS_STATIC, area.w, area.h));
    // The pitch is in bytes and a pixel takes four. With a pitch of 400, an area at (5, 2) starts
    // 2 * 100 + 5 = 205 pixels in. Passing the full pitch on lets SDL step over the margins of
    // each row.
    const auto* corner = static_cast<const Uint32*>(pixels.pixels) + area.y * (pixels.pitch / 4) + area.x;
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, corner, pixels.pitch) != 0) {
        throw SdlError("cannot make a texture");
    }
    return entries[source.get()] = {source, std::move(texture), area, std::move(patches)};
}

TTF_Font& Textures::fontOf(const engine::Text& text) {
    // An open font has one size, so the size is part of the key.
    auto& font = fonts[{text.font, text.pointSize}];
    if (!font) font.reset(TTF_OpenFont(text.font.c_str(), text.pointSize));
    if (!font) throw engine::AssetError(text.font);
    return *font;
}

} // namespace platform
