#include "platform/sdl/Patches.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kTile = 64;

enum class Cover { Empty, Partial, Solid };

/// Looks one pixel beyond the tile, since smooth filtering does too.
Cover coverOf(const SDL_Surface& pixels, const SDL_Rect& tile) {
    const int left = std::max(tile.x - 1, 0), right = std::min(tile.x + tile.w + 1, pixels.w);
    const int top = std::max(tile.y - 1, 0), bottom = std::min(tile.y + tile.h + 1, pixels.h);
    Uint32 inAll = ~0u, inAny = 0;
    for (int y = top; y < bottom; ++y) {
        const auto* row = static_cast<const Uint32*>(pixels.pixels) + y * (pixels.pitch / 4);
        for (int x = left; x < right; ++x) {
            inAll &= row[x];
            inAny |= row[x];
        }
    }
    const Uint32 alpha = pixels.format->Amask;
    return (inAll & alpha) == alpha ? Cover::Solid : (inAny & alpha) == 0 ? Cover::Empty : Cover::Partial;
}

/// A patch that lies right under one of its own kind and width makes that one taller.
void add(std::vector<Patch>& patches, const Patch& patch) {
    const auto above = std::ranges::find_if(patches, [&](const Patch& other) {
        return other.isSolid == patch.isSolid && other.area.x == patch.area.x && other.area.w == patch.area.w &&
               other.area.y + other.area.h == patch.area.y;
    });
    if (above == patches.end()) return patches.push_back(patch);
    above->area.h += patch.area.h;
}

} // namespace

std::vector<Patch> patchesOf(const SDL_Surface& pixels) {
    std::vector<Patch> patches;
    for (int y = 0; y < pixels.h; y += kTile) {
        SDL_Rect run{0, y, 0, std::min(kTile, pixels.h - y)};
        Cover runCover = Cover::Empty;
        for (int x = 0; x < pixels.w; x += kTile) {
            const SDL_Rect tile{x, y, std::min(kTile, pixels.w - x), run.h};
            const Cover cover = coverOf(pixels, tile);
            if (cover == runCover) {
                run.w += tile.w;
                continue;
            }
            if (runCover != Cover::Empty) add(patches, {run, runCover == Cover::Solid});
            run = tile;
            runCover = cover;
        }
        if (runCover != Cover::Empty) add(patches, {run, runCover == Cover::Solid});
    }
    // Those that are drawn the same way go to the renderer together.
    std::ranges::stable_partition(patches, &Patch::isSolid);
    return patches;
}

} // namespace platform
