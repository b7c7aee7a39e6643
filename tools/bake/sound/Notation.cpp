// Reads lines of notes and hands them to an instrument.
#include "bake/sound/Notation.h"

#include "bake/sound/Track.h"

#include <cmath>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake::sound {
namespace {

// Turns lines of text into sound mixed into a track. split cuts a line into steps, the timing
// places each step, and pitch gives the instrument its frequency. play and beat count steps from
// the start of their own line, so lines with the same timing stay together.
constexpr double kStrumGap = 0.009; // seconds from one string to the next
constexpr double kLightHit = 0.5;

// Drops empty words, so lines may be padded with extra spaces to align them. The results point
// into `text`, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    for (const auto word : std::views::split(text, separator)) {
        if (!word.empty()) {
            words.emplace_back(word.begin(), word.end());
        }
    }
    return words;
}

} // namespace

double pitch(std::string_view note) {
    constexpr std::string_view kKeyboard = "C D EF G A B"; // a letter's place is its semitone

    const bool sharp = note.size() == 3 && note[1] == '#';
    const bool flat = note.size() == 3 && note[1] == 'b';
    // The size is tested first, so an empty note is refused before front() or back() is reached.
    const bool wellFormed = (note.size() == 2 || sharp || flat) && note.front() >= 'A' && note.front() <= 'G' &&
                            note.back() >= '0' && note.back() <= '9';
    if (!wellFormed) {
        throw std::runtime_error("not a note: " + std::string(note));
    }
    // Octaves change at C, so the distance is taken from the A of the same octave. F#4 gives 5 - 9
    // + 1 = -3, and 440 * 2^(-3/12) is about 370 Hz.
    const int semitonesFromA = static_cast<int>(kKeyboard.find(note.front())) - 9 + sharp - flat;
    const int octave = note.back() - '0';
    return 440 * std::exp2(octave - 4 + semitonesFromA / 12.0);
}

void play(Samples& track, const Timing& timing, Instrument instrument, double gain, std::string_view line) {
    const auto steps = split(line, ' ');
    for (std::size_t first = 0; first < steps.size(); ++first) {
        if (steps[first] == "." || steps[first] == "-") {
            continue;
        }
        std::size_t next = first + 1;
        // Each "-" lengthens the note: in "C5 - ." it is held for two steps. The outer loop passes
        // over these holds later.
        while (next < steps.size() && steps[next] == "-") {
            ++next;
        }
        double start = timing.timeOf(first);
        // Measured before the strum shifts `start`, so all notes of a chord are held equally long.
        const double held = timing.timeOf(next) - start;
        for (const std::string_view note : split(steps[first], '+')) {
            mix(track, start, instrument(pitch(note), held), gain);
            start += kStrumGap;
        }
    }
}

void beat(Samples& track, const Timing& timing, const Samples& drum, double gain, std::string_view line) {
    const auto steps = split(line, ' ');
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] != ".") {
            mix(track, timing.timeOf(i), drum, steps[i] == "X" ? gain : gain * kLightHit);
        }
    }
}

} // namespace bake::sound
