// The band, and the model of a struck object that its mallets and drums share with the sound effects.
#pragma once

#include "bake/sound/Sounds.h"

#include <initializer_list>

namespace bake::sound {

/// One way in which an object rings.
struct Mode {
    double ratio; // to the object's pitch
    double level;
    double seconds; // until it has died away
};

/// An object hit once. A longer `attack` is a softer mallet.
Samples strike(double hertz, double attack, std::initializer_list<Mode> modes);

/// A burst of noise around `hertz` that dies away in `seconds`: the contact of two hard things.
Samples snap(double hertz, double seconds);

/// Plays one note that is held for `seconds`. The sound may ring on for longer.
using Instrument = Samples (*)(double hertz, double seconds);

Samples marimba(double hertz, double seconds);
Samples glockenspiel(double hertz, double seconds);
Samples flute(double hertz, double seconds);
Samples toyTrumpet(double hertz, double seconds);
Samples ukulele(double hertz, double seconds);
Samples bass(double hertz, double seconds);

Samples kickDrum();
Samples woodBlock(double hertz);
Samples shaker();

} // namespace bake::sound
