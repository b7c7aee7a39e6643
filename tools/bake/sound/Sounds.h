// The game's sounds as the baker sees them: which files there are, and the bytes of each.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bake::sound {

/// Mono audio at 44.1 kHz, full scale being -1 to 1.
using Samples = std::vector<float>;

/// One sound file: where the game looks for it and how it is made. `make` gives the same samples every time.
struct Recipe {
    std::string_view path;
    Samples (*make)();
};

std::span<const Recipe> recipes();

/// Synthesises the sound and returns its file's bytes, in the format that the path's ending names (.wav or .mp3).
/// Throws std::runtime_error on failure. May be called from several threads at once.
std::string encode(const Recipe& recipe);

} // namespace bake::sound
