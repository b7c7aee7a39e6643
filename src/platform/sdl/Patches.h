#pragma once

#include <SDL.h>

#include <vector>

namespace platform {

/// A rectangle of a picture that has something in it.
struct Patch {
    SDL_Rect area;
    /// Needs no blending.
    bool isSolid;
};

/// Cuts a picture (RGBA32) into patches and leaves out what is empty. Without a graphics card every pixel costs time,
/// and most of a shelf is empty, most of a wall solid.
std::vector<Patch> patchesOf(const SDL_Surface& pixels);

} // namespace platform
