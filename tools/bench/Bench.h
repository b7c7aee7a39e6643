#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline constexpr double kFrameMilliseconds = 1000.0 / 60;

template <class Work>
double millisecondsOf(Work work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// One line of the table; without a budget, a figure that others are measured against.
void report(const std::string& what, double value, const char* unit, double budget = 0);

/// What a process holds in memory: "VmRSS" is now, "VmHWM" the most so far.
double mebibytesOf(int process, const std::string& field);

/// Starts the real program and the baseline side by side. Returns the baseline's memory.
double measurePrograms();
/// Plays all 90 levels in this process, with the real renderer and every sound loaded.
void measureMemoryOverWholeGame(double baselineMebibytes);
void measureFrames();

} // namespace bench
