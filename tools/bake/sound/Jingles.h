// The game's own voice: the blips that answer a touch and the little tunes that mark an event.
// The tunes are in C major, like the music that they are heard over.
#pragma once

#include "bake/sound/Sounds.h"

namespace bake::sound {

Samples smallPop();
Samples roundPop();
Samples tillBeep();
Samples risingBlip();

Samples sparkle();
Samples openingFanfare();
Samples thankYouChime();
Samples hurryUpCall();

} // namespace bake::sound
