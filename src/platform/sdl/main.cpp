// The desktop program: reads the options, finds its folders, and hands over to the host.

#include <cstdio>
#include <cstdlib>
#include <span>

#include "engine/Application.h"
#include "engine/Log.h"
#include "game/common/BuildSettings.h"
#include "platform/sdl/DesktopHost.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kHelp = R"(Tolvane, a supermarket game for children.

usage: tolvane [options]
  --data-dir DIR   keep the progress in DIR instead of the user's data folder
  --verbose        write the debug lines to stderr
  --help           show this text
  --version        show the version
)";

struct Options {
    // Empty means that the user's own data folder is to be used.
    fs::path dataFolder;
    bool verbose = false;
    bool help = false;
    bool version = false;
};

// Skips the first word, which is the program's name. Any word it does not know is an error, and of
// several `--data-dir` options the last one counts.
Options readOptions(std::span<char*> words) {
    Options options;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string word = words[i];
        if (word == "--verbose") {
            options.verbose = true;
        } else if (word == "--help") {
            options.help = true;
        } else if (word == "--version") {
            options.version = true;
        } else if (word == "--data-dir") {
            // Steps on to the value, testing for the end before reading it. An empty value is
            // refused because `play` would take it for an option not given.
            if (++i == words.size() || !*words[i]) throw std::runtime_error("--data-dir needs a folder");
            options.dataFolder = words[i];
        } else {
            throw std::runtime_error("unknown option " + word + "; try --help");
        }
    }
    return options;
}

fs::path assetFolder() {
    const platform::Owned<char> programFolder(SDL_GetBasePath());
    // SDL may fail to name the program's folder. The assets are then looked for in the current
    // folder.
    const fs::path folder = fs::path(programFolder ? programFolder.get() : "") / "assets";
    if (!fs::is_directory(folder)) throw std::runtime_error("the asset folder " + folder.string() + " is missing");
    return folder;
}

bool isAbsoluteFolder(const char* variable) {
    const char* folder = std::getenv(variable);
    return folder && fs::path(folder).is_absolute();
}

// SDL reads the environment itself, so an unusable XDG_DATA_HOME has to be removed before the call
// to `SDL_GetPrefPath`, which then goes by HOME. HOME is checked only in that case.
fs::path usersDataFolder() {
    constexpr const char* kNoFolder = "there is no folder for the progress (try --data-dir)";
    // The rules for the user's folders count an empty XDG_DATA_HOME as unset, and ignore a relative one. An empty or
    // relative HOME is no folder either.
    if (!isAbsoluteFolder("XDG_DATA_HOME")) {
        ::unsetenv("XDG_DATA_HOME");
        if (!isAbsoluteFolder("HOME"))
            throw std::runtime_error(std::string(kNoFolder) + ": neither XDG_DATA_HOME nor HOME is an absolute folder");
    }
    const platform::Owned<char> folder(SDL_GetPrefPath("", "Tolvane"));
    if (!folder) throw platform::SdlError(kNoFolder);
    // The returned path copies the characters before `folder` frees them.
    return folder.get();
}

// The log sink is set first, so that debug lines from the start-up are not lost. A missing asset
// folder is reported before the engine starts. `usersDataFolder` is called only without
// `--data-dir`, so that option also works where the environment names no folder.
void play(const Options& options) {
    if (options.verbose) engine::setLogSink(engine::logToStandardError);
    const fs::path assets = assetFolder();
    engine::startUp();
    platform::DesktopHost(assets, options.dataFolder.empty() ? usersDataFolder() : options.dataFolder).run();
}

} // namespace

// Help comes before version if both are given, and neither looks for any folder. Whatever fails,
// from a bad option to an error during play, ends up in the one handler and gives exit status 1.
int main(int count, char** words) {
    try {
        const Options options = readOptions({words, size_t(count)});
        if (options.help) {
            std::fputs(kHelp, stdout);
        } else if (options.version) {
            std::printf("Tolvane %s\n", game::BuildSettings::kVersion);
        } else {
            play(options);
        }
        return 0;
    } catch (const std::exception& error) {
        engine::reportProblem(error.what());
        return 1;
    }
}
