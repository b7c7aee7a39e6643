// The parts that every voice is built from: envelopes, an oscillator, noise and a filter.
// Envelopes are plain functions of the time `t` in seconds; the others advance by one sample with each call.
#pragma once

#include "bake/sound/Track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>

namespace bake::sound {

constexpr double kTau = 2 * std::numbers::pi;

/// Eases from 0 to 1 in `seconds` and stays there.
inline double rise(double t, double seconds) {
    const double x = std::clamp(t / seconds, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

/// Falls from 1 as a struck thing does, and is 60 dB down after `seconds`.
inline double decay(double t, double seconds) {
    return std::exp(std::log(0.001) * t / seconds);
}

/// Rises in `attack`, holds, and falls in `release` to be silent at `end`.
inline double swell(double t, double attack, double release, double end) {
    return rise(t, attack) * rise(end - t, release);
}

struct Key {
    double time;
    double value;
};

/// Eases from key to key, and holds the first and the last value outside them.
inline double curve(double t, std::initializer_list<Key> keys) {
    Key from = *keys.begin();
    for (const Key& to : keys) {
        if (t < to.time) {
            return t <= from.time ? from.value
                                  : std::lerp(from.value, to.value, rise(t - from.time, to.time - from.time));
        }
        from = to;
    }
    return from.value;
}

/// A steady sine wave.
inline double wave(double t, double hertz) {
    return std::sin(kTau * hertz * t);
}

/// A tone that keeps its own phase, so that its pitch can glide.
class Oscillator {
public:
    double sine(double hertz) { return std::sin(kTau * advance(hertz)); }

    /// A sum of harmonics, given their levels from the fundamental up.
    double harmonics(double hertz, std::initializer_list<double> levels) {
        const double angle = kTau * advance(hertz);
        double sum = 0;
        int harmonic = 1;
        for (const double level : levels) {
            sum += level * std::sin(angle * harmonic++);
        }
        return sum;
    }

    /// One smooth bump from 0 to 1 in each cycle; the greater the `sharpness`, the narrower.
    double pulse(double hertz, double sharpness) {
        return std::pow(0.5 - 0.5 * std::cos(kTau * advance(hertz)), sharpness);
    }

private:
    double advance(double hertz) {
        phase_ += hertz / kSampleRate;
        phase_ -= std::floor(phase_);
        return phase_;
    }

    double phase_ = 0; // in cycles
};

/// Seeded randomness. The standard distributions differ between libraries, and a sound must not.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}

    double between(double low, double high) {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return low + (high - low) * static_cast<double>(state_ >> 32) / 0x1p32;
    }

    double white() { return between(-1, 1); }

private:
    std::uint64_t state_;
};

/// A two-pole state-variable filter, which stays stable while it is swept. Use each for one signal only.
class Filter {
public:
    /// The higher the `resonance`, the narrower the band and the more it rings.
    explicit Filter(double hertz, double resonance = 0.707) : damping_(1 / resonance) { tune(hertz); }

    void tune(double hertz) { gain_ = std::tan(std::numbers::pi * hertz / kSampleRate); }

    double lowPass(double input) { return step(input).low; }
    double bandPass(double input) { return step(input).band * damping_; }
    double highPass(double input) { return step(input).high; }

private:
    struct Outputs {
        double low;
        double band;
        double high;
    };

    Outputs step(double input) {
        const double high = (input - (damping_ + gain_) * bandState_ - lowState_) / (1 + gain_ * (damping_ + gain_));
        const double band = gain_ * high + bandState_;
        const double low = gain_ * band + lowState_;
        bandState_ = band + gain_ * high;
        lowState_ = low + gain_ * band;
        return {low, band, high};
    }

    double damping_;
    double gain_ = 0;
    double bandState_ = 0;
    double lowState_ = 0;
};

/// Noise in one band, the stuff of air, paper and friction. Its skirts are steep to keep harsh treble from small ears.
class Hiss {
public:
    Hiss(std::uint64_t seed, double hertz, double resonance)
        : noise_(seed), first_(hertz, resonance), second_(hertz, resonance) {}

    double next() { return second_.bandPass(first_.bandPass(noise_.white())); }

    double sweptTo(double hertz) {
        first_.tune(hertz);
        second_.tune(hertz);
        return next();
    }

private:
    Noise noise_;
    Filter first_;
    Filter second_;
};

} // namespace bake::sound
