// Turns samples into the bytes of a sound file.
#pragma once

#include "bake/sound/Sounds.h"

#include <string>

namespace bake::sound {

/// 16-bit PCM.
std::string toWav(const Samples& samples);

/// Variable bit rate, with the info tag that lets a player drop the encoder's padding and so loop without a gap.
/// Throws std::runtime_error if the encoder fails.
std::string toMp3(const Samples& samples);

} // namespace bake::sound
