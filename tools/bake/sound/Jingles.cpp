// Synthesises the blips and jingles.
#include "bake/sound/Jingles.h"

#include "bake/sound/Notation.h"
#include "bake/sound/Synth.h"

namespace bake::sound {
namespace {

/// A bubble's pitch climbs as it bursts.
Samples pop(double hertz, double seconds) {
    // Kept outside the lambda so that one oscillator serves the whole sound, not a new one for
    // each call.
    Oscillator bubble;
    const auto voice = [&](double t) {
        // For smallPop, G5 is 784 Hz and the sound lasts 0.11 s, so the curve runs from about 431
        // Hz at the start to 1019 Hz at 0.033 s.
        const double climb = curve(t, {{0, 0.55}, {0.3 * seconds, 1.3}});
        return bubble.harmonics(hertz * climb, {1, 0.12}) * rise(t, 0.004) * decay(t, 1.3 * seconds);
    };
    return asEffect(render(seconds, voice), seconds);
}

} // namespace

Samples smallPop() {
    return pop(pitch("G5"), 0.11);
}

Samples roundPop() {
    return pop(pitch("C5"), 0.15);
}

Samples tillBeep() {
    constexpr double kLength = 0.12;
    const double hertz = pitch("C6");
    Oscillator buzzer;
    const auto voice = [&](double t) {
        // The zeros leave out the even harmonics, which gives the hollow tone of a buzzer.
        return buzzer.harmonics(hertz, {1, 0, 0.12, 0, 0.03}) * rise(t, 0.005) * decay(t, 0.6);
    };
    return asEffect(render(kLength, voice), kLength);
}

Samples risingBlip() {
    constexpr double kLength = 0.17;
    const double low = pitch("C5");
    const double high = pitch("E6");
    Oscillator whistle;
    const auto voice = [&](double t) {
        return whistle.harmonics(curve(t, {{0, low}, {0.13, high}}), {1, 0.2, 0.05}) * rise(t, 0.01) * decay(t, 0.7);
    };
    return asEffect(render(kLength, voice), kLength);
}

Samples sparkle() {
    Samples track;
    // The seventh note starts at 6 * 0.045 = 0.27 s, so the run is over before the fainter echo
    // enters at 0.35 s.
    play(track, {.step = 0.045}, glockenspiel, 1, "C6 E6 G6 A6 C7 E7 G7");
    play(track, {.step = 0.07, .start = 0.35}, glockenspiel, 0.35, "D7 A7 E7 C8");
    return asEffect(inRoom(track, 0.5), 1.2);
}

Samples openingFanfare() {
    constexpr Timing kTiming{.step = 0.1};
    Samples track;
    // The three lines share one timing and are matched only by counting steps, so a step added to
    // one must be added to the others. C6 is step 8: it starts at 0.8 s and is held for six steps,
    // 0.6 s.
    play(track, kTiming, toyTrumpet, 1.0, "G4 C5 E5 -  D5 F5 A5 B5 C6    -  -  -  -  -");
    play(track, kTiming, toyTrumpet, 0.4, ".  .  C5 -  .  .  F5 -  E5+G5 -  -  -  -  -");
    play(track, kTiming, bass, 0.55, "C3 -  -  .  G2 -  -  .  C3    -  -  -  -  -");
    // Starts with the final chord, at step 8 of the other lines, but runs at its own quicker step.
    play(track, {.step = 0.06, .start = kTiming.timeOf(8)}, glockenspiel, 0.3, "C6 G6 E7 C7");
    return asEffect(inRoom(track, 0.3), 1.9);
}

/// The till's drawer and bell, then a pleased little phrase.
Samples thankYouChime() {
    Samples track = snap(2200, 0.07);
    // The modes at 1 and 1.003 lie about 6 Hz apart at C7, so the bell shimmers about six times a
    // second.
    mix(track, 0.07, strike(pitch("C7"), 0.002, {{1, 0.5, 1.2}, {1.003, 0.3, 1}, {2.4, 0.2, 0.5}}));
    play(track, {.step = 0.11, .start = 0.26}, marimba, 0.8, "E5 A5 G5 . E5+G5+C6 - - -");
    play(track, {.step = 0.11, .start = 0.26}, glockenspiel, 0.3, "E6 A6 G6 . E7");
    return asEffect(inRoom(track, 0.3), 1.6);
}

/// "Come along!" twice, the second time higher. It ends on a question rather than on an alarm.
Samples hurryUpCall() {
    constexpr Timing kTiming{.step = 0.1};
    constexpr std::string_view kCall = "E5 E5 G5 - . F5 F5 A5 - . B5+D6 - -";
    Samples track;
    play(track, kTiming, marimba, 0.8, kCall);
    play(track, kTiming, flute, 0.35, kCall);
    // The knocks fall on steps 3, 4, 8 and 9, where each call is held and then rests.
    beat(track, kTiming, woodBlock(900), 0.5, ". . . x X . . . x X");
    return asEffect(inRoom(track, 0.25), 1.7);
}

} // namespace bake::sound
