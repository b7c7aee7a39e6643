// Mixing, reverberation and mastering.
#include "bake/sound/Track.h"

#include "bake/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace bake::sound {
namespace {

constexpr double kRoomTail = 0.9; // the time that the room takes to fall by 60 dB

// No two of these have a simple ratio, or their echoes would pile up into a pitch.
constexpr double kWallDelays[] = {0.0233, 0.0281, 0.0319, 0.0367, 0.0431, 0.0479};
constexpr double kScatterDelays[] = {0.0061, 0.0023};

/// Echoes between two soft walls: each is quieter and duller than the one before.
Samples bounce(Samples sound, double delay) {
    const std::size_t lag = sampleCount(delay);
    const double feedback = std::pow(0.001, delay / kRoomTail);
    double dulled = 0;
    for (std::size_t i = lag; i < sound.size(); ++i) {
        dulled += 0.6 * (sound[i - lag] - dulled);
        sound[i] += static_cast<float>(feedback * dulled);
    }
    return sound;
}

/// An all-pass filter: smears separate echoes into a wash without colouring them.
Samples scatter(const Samples& sound, double delay) {
    constexpr float kSmear = 0.6f;
    const std::size_t lag = sampleCount(delay);
    Samples smeared(sound.size());
    for (std::size_t i = 0; i < sound.size(); ++i) {
        smeared[i] = -kSmear * sound[i] + (i < lag ? 0 : sound[i - lag] + kSmear * smeared[i - lag]);
    }
    return smeared;
}

/// Takes out offset and rumble, which no speaker plays but which would use up headroom.
Samples withoutRumble(Samples sound) {
    Filter filter(30);
    for (float& sample : sound) {
        sample = static_cast<float>(filter.highPass(sample));
    }
    return sound;
}

void normalise(Samples& sound, double peakDb) {
    float peak = 1e-9f; // so that silence stays silence
    for (const float sample : sound) {
        peak = std::max(peak, std::abs(sample));
    }
    const auto gain = static_cast<float>(std::pow(10, peakDb / 20) / peak);
    for (float& sample : sound) {
        sample *= gain;
    }
}

} // namespace

std::size_t sampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

void fadeEdges(Samples& sound, double fadeIn, double fadeOut) {
    for (std::size_t i = 0; i < std::min(sampleCount(fadeIn), sound.size()); ++i) {
        sound[i] *= static_cast<float>(rise(static_cast<double>(i) / kSampleRate, fadeIn));
    }
    for (std::size_t i = 0; i < std::min(sampleCount(fadeOut), sound.size()); ++i) {
        sound[sound.size() - 1 - i] *= static_cast<float>(rise(static_cast<double>(i) / kSampleRate, fadeOut));
    }
}

void mix(Samples& track, double start, const Samples& sound, double gain) {
    const std::size_t offset = sampleCount(start);
    track.resize(std::max(track.size(), offset + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        track[offset + i] += static_cast<float>(gain * sound[i]);
    }
}

Samples inRoom(const Samples& dry, double amount) {
    Samples source = dry;
    source.resize(dry.size() + sampleCount(kRoomTail));

    Samples echoes;
    for (const double delay : kWallDelays) {
        mix(echoes, delay, bounce(source, delay), 1.0 / std::size(kWallDelays));
    }
    for (const double delay : kScatterDelays) {
        echoes = scatter(echoes, delay);
    }
    mix(source, 0, echoes, amount);
    return source;
}

Samples squashed(Samples sound, float drive) {
    normalise(sound, 0);
    for (float& sample : sound) {
        sample = std::tanh(drive * sample);
    }
    return sound;
}

Samples asEffect(const Samples& track, double seconds) {
    // MP3 smears a sharp attack backwards in time; without room for that, the file would open with a click.
    constexpr double kLeadIn = 0.006;
    Samples effect;
    mix(effect, kLeadIn, withoutRumble(track));
    effect.resize(sampleCount(seconds));
    fadeEdges(effect, 0, std::min(0.2 * seconds, 0.3));
    normalise(effect, kEffectPeakDb);
    return effect;
}

Samples asLoop(const Samples& track, double seconds, double peakDb) {
    const Samples clean = withoutRumble(track);
    Samples loop(sampleCount(seconds));
    for (std::size_t i = 0; i < clean.size(); ++i) {
        loop[i % loop.size()] += clean[i];
    }
    normalise(loop, peakDb);
    return loop;
}

} // namespace bake::sound
