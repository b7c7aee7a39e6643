// Plays music that is written as text.
//
// A line is a row of equal steps with spaces between them, such as "C5 - . F#4+A4":
//     C5       a note: its letter, # or b if need be, and its octave (C4 is middle C)
//     F#4+A4   notes strummed together
//     -        holds the step before
//     .        a rest
#pragma once

#include "bake/sound/Instruments.h"

#include <cstddef>
#include <string_view>

namespace bake::sound {

/// When the steps of a line fall.
struct Timing {
    double step;      // seconds
    double start = 0; // seconds into the track
    double swing = 0; // how late every second step comes, as a share of a step

    double timeOf(std::size_t index) const {
        return start + step * (static_cast<double>(index) + (index % 2 == 1 ? swing : 0));
    }
};

/// The frequency of a note such as "F#4". Throws std::runtime_error if it is not one.
double pitch(std::string_view note);

void play(Samples& track, const Timing& timing, Instrument instrument, double gain, std::string_view line);

/// Plays a drum from a line whose steps are X for a strong hit, x for a light one and . for none.
void beat(Samples& track, const Timing& timing, const Samples& drum, double gain, std::string_view line);

} // namespace bake::sound
