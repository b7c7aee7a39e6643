/*
 * Runs the measurements in turn and prints one line for each figure, the separate programs first
 * because the baseline's memory sets a later budget.
 */
#include <cstdio>

#include "bench/Bench.h"
#include "engine/Log.h"
#include "platform/sdl/Sdl.h"

void bench::report(const std::string& what, double value, const char* unit, double budget) {
    std::printf("%-46s %9.3f %-3s", what.c_str(), value, unit);
    // A value equal to its budget passes, and OVER leaves the exit code at 0.
    if (budget > 0) std::printf("  budget %8.3f  %s", budget, value <= budget ? "ok" : "OVER");
    std::puts("");
    std::fflush(stdout);
}

int main() {
    try {
        const double baselineMebibytes = bench::measurePrograms();
        const platform::SdlLibrary sdl;
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0"); // Waiting for the display is not work.
        bench::measureMemoryOverWholeGame(baselineMebibytes);
        bench::measureFrames();
        return 0;
    } catch (const std::exception& error) {
        engine::reportProblem(error.what());
        return 1;
    }
}
