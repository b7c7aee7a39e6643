// Synthesises everyday noises from struck objects and shaped hiss.
#include "bake/sound/Foley.h"

#include "bake/sound/Instruments.h"
#include "bake/sound/Synth.h"

namespace bake::sound {
namespace {

/// Tiny snaps at random moments, `meanGap` seconds apart. Most are faint and a few stand out.
Samples crackle(std::uint64_t seed, double seconds, double meanGap, double hertz) {
    Noise chance(seed);
    Samples track;
    for (double t = 0; t < seconds; t += meanGap * chance.between(0.1, 1.9)) {
        const double strength = chance.between(0.4, 1);
        mix(track, t, snap(hertz * chance.between(0.5, 1.5), 0.02), std::pow(strength, 3));
    }
    return track;
}

Samples coin(double hertz) {
    // A worn disc rings at two pitches close together, and their beating is its shimmer.
    Samples clink = strike(hertz, 0.0008, {{1, 0.6, 0.4}, {1.008, 0.3, 0.35}, {1.73, 0.45, 0.25}, {2.33, 0.3, 0.15}});
    mix(clink, 0, snap(5000, 0.015), 0.3);
    return clink;
}

Samples wire(double hertz) {
    Samples rattle = strike(hertz, 0.001, {{1, 0.4, 0.1}, {1.47, 0.35, 0.09}, {2.21, 0.3, 0.07}, {3.4, 0.2, 0.05}});
    mix(rattle, 0, snap(2 * hertz, 0.04), 0.45);
    return rattle;
}

Samples thud(double hertz) {
    return strike(hertz, 0.002, {{1, 0.8, 0.2}, {1.9, 0.5, 0.13}, {3.1, 0.35, 0.08}});
}

Samples tinLid(double seconds) {
    Samples clang = strike(310, 0.0015,
                           {{1, 0.5, seconds},
                            {1.59, 0.55, 0.9 * seconds},
                            {2.14, 0.5, seconds},
                            {2.19, 0.3, 0.8 * seconds},
                            {2.92, 0.4, 0.7 * seconds},
                            {4.06, 0.35, 0.7 * seconds},
                            {5.43, 0.3, 0.6 * seconds},
                            {7.11, 0.22, 0.5 * seconds},
                            {9.35, 0.15, 0.4 * seconds},
                            {12.7, 0.1, 0.3 * seconds}});
    mix(clang, 0, snap(2400, 0.3 * seconds), 0.7);
    return clang;
}

/// The blade speeds up and slows down again, and its teeth bite faster and brighter with it.
Samples sawStroke(double seconds, double hertz) {
    Hiss blade(3, hertz, 1.3);
    Hiss plank(4, 0.3 * hertz, 2.5);
    Oscillator teeth;
    return render(seconds, [&](double t) {
        const double speed = wave(t, 0.5 / seconds);
        const double bite = 0.25 + teeth.pulse(45 + 65 * speed, 2);
        const double rasp = blade.sweptTo(hertz * (0.75 + 0.35 * speed)) + 1.8 * plank.next();
        return std::tanh(4 * rasp * bite) * speed * rise(t, 0.03);
    });
}

/// Escaping air, whose pitch sinks as the pressure goes.
Samples airRelease(double seconds, double fromHertz, double toHertz) {
    Hiss air(5, fromHertz, 1);
    return render(seconds, [&](double t) {
        const double hertz = curve(t, {{0, fromHertz}, {seconds, toHertz}});
        return 3 * air.sweptTo(hertz) * swell(t, 0.03, 0.75 * seconds, seconds);
    });
}

/// Idles, pulls away, changes gear once and slows to a stop.
Samples truckEngine() {
    Oscillator cylinders;
    Oscillator crank;
    Filter exhaust(120, 2);
    Filter cab(360, 2.5);
    Hiss clatter(6, 1100, 0.9);
    return render(5.8, [&](double t) {
        const double firings = curve(t, {{1.3, 22}, {2.5, 46}, {2.8, 35}, {3.6, 50}, {4.8, 20}});
        const double effort = curve(t, {{0, 0}, {0.25, 0.7}, {1.3, 0.7}, {2.2, 1}, {3.6, 1}, {4.8, 0.5}, {5.8, 0}});
        // One cylinder is weaker than the others, which makes the engine chug.
        const double bang = cylinders.pulse(firings, 70) * (0.8 + 0.2 * crank.sine(firings / 4));
        exhaust.tune(80 + 2 * firings);
        cab.tune(260 + 4 * firings);
        return effort * (0.8 * exhaust.bandPass(bang) + 3 * cab.bandPass(bang) + (0.06 + bang) * clatter.next());
    });
}

Samples brakeSqueak() {
    constexpr double kLength = 0.9;
    Oscillator drum;
    return render(kLength, [&](double t) {
        const double hertz = curve(t, {{0, 1500}, {kLength, 1250}}) + 14 * wave(t, 17);
        return drum.harmonics(hertz, {1, 0.25, 0.08}) * swell(t, 0.3, 0.2, kLength);
    });
}

} // namespace

Samples paperRustle() {
    Samples track;
    mix(track, 0, airRelease(0.14, 1800, 3600), 0.25);
    mix(track, 0.12, airRelease(0.22, 4200, 2400), 0.3);
    mix(track, 0.02, crackle(7, 0.27, 0.012, 3200));
    return asEffect(squashed(track, 1.5f), 0.38);
}

Samples fallingCoins() {
    constexpr double kCoins[] = {2640, 3140, 2350, 3520, 2790};
    Noise chance(8);
    Samples track;
    double dropped = 0;
    for (const double hertz : kCoins) {
        // Each bounce is lower than the last, and so both quieter and sooner.
        double t = dropped;
        for (double height = 1; height > 0.15; height *= 0.6) {
            mix(track, t, coin(hertz), height);
            t += height * chance.between(0.1, 0.16);
        }
        dropped += chance.between(0.06, 0.13);
    }
    return asEffect(inRoom(track, 0.2), 1);
}

/// Something lands in the basket, and the wires shake themselves still.
Samples cartRattle() {
    Noise chance(9);
    Samples track;
    mix(track, 0, thud(170), 0.7);
    for (double t = 0.005; t < 0.48; t += chance.between(0.022, 0.055)) {
        const double strength = chance.between(0.6, 1) * decay(t, 1.6);
        mix(track, t, wire(chance.between(950, 1700)), strength);
    }
    return asEffect(squashed(track, 2), 0.6);
}

Samples hammerKnock() {
    Samples track = thud(240);
    mix(track, 0, woodBlock(620), 0.7);
    mix(track, 0, strike(2300, 0.001, {{1, 0.25, 0.14}, {1.52, 0.12, 0.08}})); // the nail
    mix(track, 0, snap(1500, 0.05), 0.6);
    return asEffect(inRoom(squashed(track, 2), 0.2), 0.35);
}

Samples pumpPuff() {
    Samples track;
    mix(track, 0, airRelease(0.18, 450, 1000), 0.5); // the plunger goes down
    mix(track, 0.12, thud(140), 0.18);
    mix(track, 0.12, airRelease(0.38, 1700, 600));
    return asEffect(track, 0.52);
}

Samples sprayHiss() {
    Samples track = airRelease(0.6, 5600, 4400);
    mix(track, 0, snap(1800, 0.03), 0.6); // the nozzle
    return asEffect(track, 0.6);
}

/// One edge of the lid lands first, then the whole of it, and then it settles.
Samples binLidClang() {
    Samples track;
    mix(track, 0, tinLid(0.2), 0.45);
    mix(track, 0.06, tinLid(0.95));
    mix(track, 0.06, thud(130), 0.7);
    mix(track, 0.19, tinLid(0.3), 0.25);
    mix(track, 0.26, tinLid(0.2), 0.1);
    return asEffect(squashed(track, 2), 0.75);
}

Samples sawStrokes() {
    constexpr double kPush = 0.4;
    constexpr double kPull = 0.35;
    Samples track;
    mix(track, 0, sawStroke(kPush, 1700));
    mix(track, kPush, sawStroke(kPull, 2400), 0.65);
    mix(track, kPush + kPull, sawStroke(kPush, 1600));
    mix(track, 2 * kPush + kPull, sawStroke(kPull, 2300), 0.65);
    return asLoop(track, 2 * (kPush + kPull), kEffectPeakDb);
}

Samples weldingCrackle() {
    constexpr double kLength = 3;
    Hiss flame(10, 4200, 0.9);
    Oscillator arc;
    Samples track = render(kLength, [&](double t) {
        const double flicker = 0.7 + 0.18 * wave(t, 3.1) + 0.12 * wave(t, 7.7);
        return 0.45 * flame.next() * (0.4 + arc.pulse(100, 3)) * flicker * swell(t, 0.08, 0.7, kLength);
    });
    mix(track, 0, crackle(11, 2.4, 0.016, 3200));
    mix(track, 0.1, crackle(12, 2.8, 0.09, 1400), 1.3);
    return asEffect(squashed(track, 2.5f), kLength);
}

Samples deliveryTruck() {
    Samples track = truckEngine();
    mix(track, 4, brakeSqueak(), 0.12);
    mix(track, 5, airRelease(0.9, 4400, 2600), 0.4);
    return asEffect(track, 6);
}

Samples tickingClock() {
    constexpr int kSeconds = 20;
    Samples track;
    for (int second = 0; second < kSeconds; ++second) {
        const double hertz = second % 2 == 0 ? 1250 : 940; // tick, tock
        mix(track, second, woodBlock(hertz));
        mix(track, second + 0.035, snap(2 * hertz, 0.025), 0.2); // the wheel is caught again
    }
    return asEffect(inRoom(track, 0.15), kSeconds);
}

} // namespace bake::sound
