// What can only be seen from outside a process: its start, its memory, and its use of the processor.

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <thread>

#include "bench/Bench.h"
#include "support/TempFolder.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

/// A program from its start until it is told to end.
class Program {
public:
    /// Returns when the program has shown its first picture.
    explicit Program(const std::string& command) : output(popen(("echo $$; exec " + command + " 2>&1").c_str(), "r")) {
        // The shell prints its own process id, and exec then puts the program in its place under
        // that same id, which is how `process` comes to be the program's. The baseline reports its
        // first picture on stderr, hence 2>&1.
        char line[256] = "";
        if (!output || std::fscanf(output.get(), "%d\n", &process) != 1)
            throw std::runtime_error("cannot run " + command);
        while (std::string(line) != "first frame shown\n") {
            if (!std::fgets(line, sizeof line, output.get())) throw std::runtime_error(command + " showed nothing");
        }
    }
    // Runs before `output` is destroyed, and has to: pclose waits for the program to end, which it
    // would not do unasked.
    ~Program() { kill(process, SIGTERM); }

    double settledMebibytes() const {
        std::this_thread::sleep_for(2s);
        return mebibytesOf(process, "VmRSS");
    }

    // Reads the processor time that the process has used, all its threads together, twice and 4 s
    // apart: 0.04 s more gives 1%.
    double percentOfOneCore() const {
        clockid_t clock;
        clock_getcpuclockid(process, &clock);
        const auto seconds = [&] {
            timespec time{};
            clock_gettime(clock, &time);
            return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
        };
        const double before = seconds();
        std::this_thread::sleep_for(4s);
        return (seconds() - before) / 4 * 100;
    }

private:
    struct WaitForEnd {
        void operator()(std::FILE* pipe) const { pclose(pipe); }
    };

    std::unique_ptr<std::FILE, WaitForEnd> output;
    int process = 0;
};

std::string quoted(const std::string& word) {
    return "'" + word + "'";
}

double millisecondsToStart(const std::string& command) {
    // Outlives the timing, so that ending the program is not counted.
    std::unique_ptr<Program> program;
    return millisecondsOf([&] { program = std::make_unique<Program>(command); });
}

} // namespace

// Looks for a line such as "VmRSS: 20480 kB", which gives 20. Throws if the field is not there, as
// when the process has gone.
double mebibytesOf(int process, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string word; status >> word;) {
        if (double kibibytes = 0; word == field + ":" && status >> kibibytes) return kibibytes / 1024;
    }
    throw std::runtime_error("cannot read " + field);
}

double measurePrograms() {
    const support::TempFolder data;
    const std::string baseline = quoted(BENCH_BASELINE) + " " + quoted(TOLVANE_ASSETS "/main/bg.png");
    const std::string game = quoted(BENCH_GAME) + " --verbose --data-dir " + quoted(data.path.string());

    std::vector<double> baselineStarts, gameStarts;
    // Taking turns lets a slow spell of the machine fall on both programs. The median of nine is
    // the fifth.
    for (int i = 0; i < 9; ++i) {
        baselineStarts.push_back(millisecondsToStart(baseline));
        gameStarts.push_back(millisecondsToStart(game));
    }
    report("baseline: start to first picture", median(baselineStarts), "ms");
    report("start to the title screen", median(gameStarts), "ms", 1.5 * median(baselineStarts));

    // The temporary ends with this statement, so the baseline is gone before the game starts
    // again. `title` lives until the function returns, as it is measured a second time once
    // hidden.
    const double baselineMebibytes = Program(baseline).settledMebibytes();
    report("baseline: memory", baselineMebibytes, "MiB");
    const Program title(game);
    report("memory on the title screen", title.settledMebibytes(), "MiB", baselineMebibytes + 30);
    if (std::system("xdotool search --name '^Tolvane$' windowunmap --sync") != 0) {
        throw std::runtime_error("cannot hide the window");
    }
    report("processor while minimised", title.percentOfOneCore(), "%", 1);
    return baselineMebibytes;
}

} // namespace bench
