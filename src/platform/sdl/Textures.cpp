#include "platform/sdl/Textures.h"

namespace platform {
namespace {

/// About a department's wall.
constexpr int kPixelsPerFrame = 1'000'000;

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
    std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
}

void Textures::uploadReady() {
    for (float uploaded = 0; uploaded < kPixelsPerFrame;) {
        std::optional<Decoded> decoded = decoder.takeReady();
        if (!decoded) return;
        const engine::Size size = upload(std::move(*decoded)).size;
        uploaded += size.width * size.height;
    }
}

const Textures::Entry& Textures::upload(Decoded decoded) {
    if (!decoded.pixels) throw engine::AssetError(decoded.picture->file);
    return store(decoded.picture, *decoded.pixels, std::move(decoded.patches));
}

const Textures::Entry& Textures::store(const std::shared_ptr<const void>& source, SDL_Surface& pixels,
                                       std::vector<Patch> patches) {
    Owned<SDL_Texture> texture(SDL_CreateTextureFromSurface(&renderer, &pixels));
    if (!texture) throw SdlError("cannot make a texture");
    return entries[source.get()] = {source, std::move(texture), {float(pixels.w), float(pixels.h)}, std::move(patches)};
}

TTF_Font& Textures::fontOf(const engine::Text& text) {
    auto& font = fonts[{text.font, text.pointSize}];
    if (!font) font.reset(TTF_OpenFont(text.font.c_str(), text.pointSize));
    if (!font) throw engine::AssetError(text.font);
    return *font;
}

} // namespace platform
