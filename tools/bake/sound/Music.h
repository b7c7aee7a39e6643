// The background music.
#pragma once

#include "bake/sound/Sounds.h"

namespace bake::sound {

/// A skipping tune in C major, about a minute long, whose end runs into its start.
Samples shopTune();

} // namespace bake::sound
