#pragma once

#include <map>
#include <unordered_map>

#include "engine/Canvas.h"
#include "platform/sdl/Decoder.h"

namespace platform {

/// The pixels of pictures and texts, on the renderer. Each is made when it is first needed, and kept for as long as
/// the game holds what it was made from.
class Textures {
public:
    struct Entry {
        std::weak_ptr<const void> source;
        Owned<SDL_Texture> texture;
        /// The part of the picture that the texture holds: its empty margins are left out.
        SDL_Rect area;
        /// In the texture.
        std::vector<Patch> patches;
    };

    explicit Textures(SDL_Renderer& renderer) : renderer(renderer) {}

    const Entry& of(const std::shared_ptr<const engine::Picture>& picture);
    const Entry& of(const std::shared_ptr<const engine::Text>& text);
    /// Has the picture decoded in the background.
    void expect(const std::shared_ptr<const engine::Picture>& picture);

    /// Frees what the game has let go of.
    void dropUnused();
    /// Uploads what the background has decoded, but no more than one frame has time for.
    void uploadReady();

private:
    const Entry& upload(Decoded decoded);
    const Entry& store(const std::shared_ptr<const void>& source, SDL_Surface& pixels, std::vector<Patch> patches);
    TTF_Font& fontOf(const engine::Text& text);

    SDL_Renderer& renderer;
    /// By the address of the source, which cannot be used again while the entry's weak pointer holds its memory.
    std::unordered_map<const void*, Entry> entries;
    std::map<std::pair<std::filesystem::path, int>, Owned<TTF_Font>> fonts;
    Decoder decoder;
};

} // namespace platform
