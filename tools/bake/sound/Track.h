// The mixing desk: records voices, lays them on a track and brings the track to its final length and level.
// Times are in seconds throughout.
#pragma once

#include "bake/sound/Sounds.h"

#include <cstddef>

namespace bake::sound {

constexpr int kSampleRate = 44100;
constexpr double kEffectPeakDb = -3;
constexpr double kMusicPeakDb = -11;

std::size_t sampleCount(double seconds);

/// Eases both ends to silence, so that the sound cannot click wherever it is put.
void fadeEdges(Samples& sound, double fadeIn, double fadeOut);

/// Records `voice(t)`, calling it once for each sample, in order.
template <typename Voice>
Samples render(double seconds, Voice voice) {
    Samples sound(sampleCount(seconds));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        sound[i] = static_cast<float>(voice(static_cast<double>(i) / kSampleRate));
    }
    fadeEdges(sound, 0.0005, 0.005);
    return sound;
}

/// Adds `sound` to `track`, which grows if it has to.
void mix(Samples& track, double start, const Samples& sound, double gain = 1);

/// The sound as heard in a small room, and longer by the room's tail. An `amount` of 0.2 is a light touch.
Samples inRoom(const Samples& dry, double amount);

/// Rounds off the tallest spikes, so that a spiky sound is as loud as the others at the same peak level.
/// A `drive` of 1 is slight and 3 is firm.
Samples squashed(Samples sound, float drive);

/// Finishes a sound that plays once: exactly `seconds` long, silent at both ends and at the effects' level.
Samples asEffect(const Samples& track, double seconds);

/// Finishes a sound that repeats every `seconds`: whatever rings on past the end is heard at the start instead.
Samples asLoop(const Samples& track, double seconds, double peakDb);

} // namespace bake::sound
