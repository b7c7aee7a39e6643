// The score of the background music, and the band that plays it. Every line is one bar of eight quavers.
#include "bake/sound/Music.h"

#include "bake/sound/Notation.h"
#include "bake/sound/Track.h"

#include <span>

namespace bake::sound {
namespace {

// Holds the background tune as tables of text and plays them into one looping track. kForm lists
// the sections, whose bars pair a melody with a harmony and whose grooves give the drum patterns.
// shopTune walks the form and passes each bar to playBar with a timing that starts where the bar
// before ended. All parts go into the same track, which gets its room and its loop only once the
// last bar is in.
constexpr double kBeatsPerMinute = 120;
// Half a beat: 30 / 120 = 0.25 s, which makes a bar 2 s long.
constexpr double kQuaver = 30 / kBeatsPerMinute;
constexpr double kBarLength = 8 * kQuaver;
// Every second quaver comes 0.2 * 0.25 = 0.05 s late, so a pair lasts 0.3 s and 0.2 s instead of
// 0.25 s each.
constexpr double kSwing = 0.2;

/// The loop is cut this long before the first beat. The band is at its quietest there, which hides the join even
/// in a player that leaves a gap.
constexpr double kLeadIn = 0.03;

// Both lines need eight steps, like the melody above them. A ninth would sound over the next bar,
// since bars start at fixed times.
struct Harmony {
    std::string_view bassLine;
    std::string_view strumming;
};

// clang-format off
constexpr Harmony kC      {"C3 -  .  .  G2 -  .  . ", ". . E4+G4+C5  . . . E4+G4+C5  G4"};
constexpr Harmony kDm     {"D3 -  .  .  A2 -  .  . ", ". . D4+F4+A4  . . . D4+F4+A4  F4"};
// The bass ends on F#2, a semitone below the G2 that opens the next bar of kStroll.
constexpr Harmony kD7     {"D3 -  .  .  A2 -  F#2 .", ". . C4+F#4+A4 . . . C4+F#4+A4 D4"};
constexpr Harmony kEm     {"E3 -  .  .  B2 -  .  . ", ". . E4+G4+B4  . . . E4+G4+B4  G4"};
constexpr Harmony kF      {"F2 -  .  .  C3 -  .  . ", ". . C4+F4+A4  . . . C4+F4+A4  F4"};
constexpr Harmony kG      {"G2 -  .  .  D3 -  .  . ", ". . D4+G4+B4  . . . D4+G4+B4  G4"};
constexpr Harmony kAm     {"A2 -  .  .  E3 -  .  . ", ". . C4+E4+A4  . . . C4+E4+A4  E4"};
// The bass climbs G2, A2, B2 towards the C3 of the section that follows.
constexpr Harmony kGWalkUp{"G2 -  .  .  A2 .  B2 . ", ". . D4+F4+B4  . . . D4+F4+G4  . "};
// Bass and chord strike together on step 4 and then rest, as do the melody of kAnswer's last bar
// and the drums of kStop, so the whole band stops at once.
constexpr Harmony kCStop  {"C3 -  G2 .  C3 .  .  . ", ". . E4+G4+C5  . E4+G4+C5 . .  . "};
// clang-format on

struct Bar {
    Harmony harmony;
    std::string_view melody;
};

// clang-format off
constexpr Bar kQuestion[] = {
    {kC,       "E5 G5 .  E5 C5 -  D5 E5"},
    {kAm,      "A5 -  G5 E5 .  .  C5 . "},
    {kDm,      "F5 A5 .  F5 D5 -  E5 F5"},
    {kG,       "B5 -  A5 G5 .  .  D5 . "},
    {kC,       "E5 G5 .  E5 C6 -  B5 G5"},
    {kF,       "A5 C6 .  A5 F5 -  G5 A5"},
    {kDm,      "F5 .  D5 .  A5 .  F5 E5"},
    {kGWalkUp, "D5 -  -  .  G4 A4 B4 D5"},
};

// Repeats kQuestion until the end of the fourth bar, where B5 replaces D5 and leads up to C6. It
// then closes on C, where kQuestion stays open on G.
constexpr Bar kAnswer[] = {
    {kC,       "E5 G5 .  E5 C5 -  D5 E5"},
    {kAm,      "A5 -  G5 E5 .  .  C5 . "},
    {kDm,      "F5 A5 .  F5 D5 -  E5 F5"},
    {kG,       "B5 -  A5 G5 .  .  B5 . "},
    {kAm,      "C6 A5 .  E5 A5 -  B5 C6"},
    {kF,       "A5 F5 .  C5 F5 -  G5 A5"},
    {kG,       "G5 .  D5 .  F5 .  E5 D5"},
    {kCStop,   "C5 -  G5 .  C6 .  .  . "},
};

/// Long notes, as a rest from all the skipping.
constexpr Bar kStroll[] = {
    {kF,       "C5 -  -  F5 A5 -  G5 A5"},
    {kG,       "B5 -  G5 -  D5 -  -  . "},
    {kEm,      "B4 -  -  E5 G5 -  F5 G5"},
    {kAm,      "A5 -  E5 -  C5 -  -  . "},
    {kDm,      "D5 -  F5 A5 -  -  G5 F5"},
    {kC,       "E5 -  G5 C6 -  -  B5 G5"},
    {kD7,      "A5 -  F#5 - D5 -  E5 F#5"},
    {kGWalkUp, "G5 -  -  -  F5 -  D5 . "},
};
// clang-format on

struct Groove {
    std::string_view kick;
    std::string_view block;
    std::string_view shaker;
};

constexpr Groove kTiptoe{"X . . . x . . .", ". . . . . . x .", ". . X . . . X x"};
constexpr Groove kSkip{"X . . . X . . .", ". . X . . x X .", "x x X x x x X x"};
constexpr Groove kSway{"X . . x . . . .", ". . . . x . . .", "x . X x x . X ."};
constexpr Groove kStop{"X . . . X . . .", ". x X . X . . .", "x x X x X . . ."};

// A null instrument means that nobody plays. Sections without a doubling rely on this default, and
// playBar skips it.
struct Player {
    Instrument instrument = nullptr;
    double gain = 0;
};

struct Section {
    std::span<const Bar> bars;
    Groove groove;
    // Takes the place of `groove` in the section's final bar, as a fill or a stop.
    Groove lastBarGroove;
    Player lead;
    Player doubling = {};
};

// Four sections of eight bars make 32 bars, or 64 s.
constexpr Section kForm[] = {
    {kQuestion, kTiptoe, kSkip, {marimba, 1}},
    {kAnswer, kSkip, kStop, {marimba, 0.7}, {glockenspiel, 0.3}},
    {kStroll, kSway, kSkip, {flute, 0.5}},
    {kAnswer, kSkip, kStop, {glockenspiel, 0.55}, {toyTrumpet, 0.35}},
};

void playBar(Samples& track, const Timing& timing, const Section& section, const Bar& bar) {
    for (const Player& player : {section.lead, section.doubling}) {
        if (player.instrument) {
            play(track, timing, player.instrument, player.gain, bar.melody);
        }
    }
    play(track, timing, bass, 0.5, bar.harmony.bassLine);
    play(track, timing, ukulele, 0.22, bar.harmony.strumming);

    // The last bar is found by its address, because bars may have equal contents. `bar` must
    // therefore refer into section.bars: a copy would never match and would lose the closing
    // groove.
    const Groove& groove = &bar == &section.bars.back() ? section.lastBarGroove : section.groove;
    beat(track, timing, kickDrum(), 0.35, groove.kick);
    beat(track, timing, woodBlock(pitch("G5")), 0.25, groove.block);
    beat(track, timing, shaker(), 0.13, groove.shaker);
}

} // namespace

Samples shopTune() {
    Samples track;
    double length = 0;
    for (const Section& section : kForm) {
        for (const Bar& bar : section.bars) {
            // Each start is worked out from the bars already played, so notes that ring past their
            // bar do not delay the next one.
            playBar(track, {.step = kQuaver, .start = kLeadIn + length, .swing = kSwing}, section, bar);
            length += kBarLength;
        }
    }
    // The length counts whole bars only. Including the lead-in would put an extra 0.03 s before
    // the first beat at each repeat.
    return asLoop(inRoom(track, 0.25), length, kMusicPeakDb);
}

} // namespace bake::sound
