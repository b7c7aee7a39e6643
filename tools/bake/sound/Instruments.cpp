// How each instrument makes its sound.
#include "bake/sound/Instruments.h"

#include "bake/sound/Synth.h"

namespace bake::sound {
namespace {

constexpr double kHighestMode = 12000; // anything above is only shrill

/// A player lets a note settle before shaking it.
double withVibrato(double hertz, double t) {
    return hertz * (1 + 0.005 * rise(t - 0.12, 0.25) * wave(t, 5.5));
}

/// A string that a finger stops after `seconds`.
Samples damped(Samples string, double seconds) {
    constexpr double kRelease = 0.08;
    string.resize(sampleCount(seconds + kRelease));
    fadeEdges(string, 0, kRelease);
    return string;
}

} // namespace

Samples strike(double hertz, double attack, std::initializer_list<Mode> modes) {
    Samples sound;
    for (const Mode& mode : modes) {
        const double modeHertz = hertz * mode.ratio;
        if (modeHertz <= kHighestMode) {
            const auto ringing = [&](double t) { return wave(t, modeHertz) * decay(t, mode.seconds); };
            mix(sound, 0, render(mode.seconds, ringing), mode.level);
        }
    }
    fadeEdges(sound, attack, 0);
    return sound;
}

Samples snap(double hertz, double seconds) {
    // Seeded by pitch, so that no two different snaps share their grain.
    Hiss contact(static_cast<std::uint64_t>(hertz), hertz, 0.9);
    return render(seconds, [&](double t) { return 4 * contact.next() * decay(t, seconds); });
}

Samples marimba(double hertz, double seconds) {
    return strike(hertz, 0.003, {{1, 0.85, 0.6 + seconds}, {2, 0.08, 0.4}, {4, 0.2, 0.2}, {9.2, 0.04, 0.06}});
}

Samples glockenspiel(double hertz, double seconds) {
    return strike(hertz, 0.002, {{1, 0.8, 1 + seconds}, {2.76, 0.16, 0.4}, {5.4, 0.05, 0.15}});
}

Samples flute(double hertz, double seconds) {
    const double end = seconds + 0.03;
    Oscillator pipe;
    Hiss breath(1, 2 * hertz, 2);
    return render(end, [&](double t) {
        const double tone = pipe.harmonics(withVibrato(hertz, t), {0.8, 0.2, 0.1, 0.03});
        return (tone + 0.15 * breath.next()) * swell(t, 0.035, 0.08, end) * decay(t, 12);
    });
}

Samples toyTrumpet(double hertz, double seconds) {
    Oscillator lips;
    Filter bell(hertz);
    return render(seconds, [&](double t) {
        // Brass is brighter the harder it is blown.
        const double blow = swell(t, 0.02, 0.35 * seconds, seconds) * decay(t, 6);
        bell.tune(hertz * (1 + 3.5 * blow));
        return blow * bell.lowPass(lips.harmonics(withVibrato(hertz, t), {0.5, 0.35, 0.25, 0.16, 0.1, 0.06, 0.03}));
    });
}

Samples ukulele(double hertz, double seconds) {
    return damped(strike(hertz, 0.004, {{1, 0.6, 0.8}, {2, 0.35, 0.5}, {3, 0.2, 0.35}, {4, 0.1, 0.25}, {6, 0.05, 0.1}}),
                  seconds);
}

Samples bass(double hertz, double seconds) {
    // Strong overtones carry the line on a tablet's speaker, which cannot play the fundamental.
    return damped(strike(hertz, 0.008, {{1, 0.7, 1.8}, {2, 0.45, 1.2}, {3, 0.22, 0.7}, {4, 0.1, 0.4}}), seconds);
}

Samples kickDrum() {
    Oscillator skin;
    return render(0.25, [&](double t) { return skin.sine(58 + 90 * decay(t, 0.1)) * rise(t, 0.004) * decay(t, 0.25); });
}

Samples woodBlock(double hertz) {
    Samples block = strike(hertz, 0.001, {{1, 0.8, 0.11}, {1.58, 0.3, 0.06}, {2.63, 0.2, 0.035}});
    mix(block, 0, snap(3 * hertz, 0.02), 0.2);
    return block;
}

Samples shaker() {
    Hiss beads(2, 6500, 1.4);
    return render(0.14, [&](double t) { return 5 * beads.next() * rise(t, 0.014) * decay(t, 0.14); });
}

} // namespace bake::sound
