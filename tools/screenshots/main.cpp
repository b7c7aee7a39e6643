/*
 * Fills one folder with screens, then contact sheets; a std::exception on the way skips the rest
 * and returns 1.
 */
#include "engine/Log.h"
#include "platform/sdl/Sdl.h"
#include "screenshots/Shots.h"

int main(int count, char** words) {
    try {
        if (count != 2) throw std::runtime_error("usage: screenshots DIR");
        // Stays alive until both shoots have returned or thrown.
        const platform::SdlLibrary sdl;
        screenshots::shootScreens(words[1]);
        screenshots::shootContactSheets(words[1]);
        return 0;
    } catch (const std::exception& error) {
        engine::reportProblem(error.what());
        return 1;
    }
}
