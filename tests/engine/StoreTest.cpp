#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "support/GameTest.h"

namespace support {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Progress : testing::Test {
    TempFolder folder;
    const fs::path file = folder.path / "progress.ini";
};

TEST_F(Progress, IsSavedAsPlainLinesAtTheLatestWhenTheProgramEnds) {
    const fs::path newFolder = folder.path / "not" / "there";
    {
        Store store(newFolder);
        EXPECT_EQ(store.get("1"), 0);
        store.set("1", 46);
        store.set("14", -2147483647 - 1);
    }
    EXPECT_EQ(contentsOf(newFolder / "progress.ini"), "1=46\n14=-2147483648\n");
    EXPECT_EQ(Store(newFolder).get("14"), -2147483647 - 1);
    EXPECT_FALSE(fs::exists(newFolder / "progress.ini.damaged"));
}

TEST_F(Progress, OfADamagedFileTheReadableLinesAreUsedAndEachOriginalIsKept) {
    const std::string damaged[] = {
        "1=7\n9=3\n14=",
        "1=7\n9=3",
        "\0\xff\x01=\x80\n1=7\n\x89PNG\0\0\n9=3\n"s,
        "1=7\r\n14=99999999999\r\n15=2x\r\n=4\r\n9=3\r\n",
    };
    int count = 0;
    for (const std::string& text : damaged) {
        std::ofstream(file, std::ios::binary) << text;
        Store store(folder.path);
        EXPECT_EQ(contentsOf(file), "1=7\n9=3\n");
        EXPECT_EQ(contentsOf(file.string() + ".damaged" + (++count > 1 ? std::to_string(count) : "")), text);
    }
}

TEST_F(Progress, FileThatCannotBeReadAtAllIsMovedAside) {
    fs::create_directories(file / "something");
    Store(folder.path).set("1", 2);
    EXPECT_EQ(contentsOf(file), "1=2\n");
    EXPECT_TRUE(fs::exists(file.string() + ".damaged/something"));
}

TEST_F(Progress, FailedWriteIsReportedOnceLeavesTheOldFileAndIsTriedAgain) {
    std::ofstream(file) << "1=7\n";
    Store store(folder.path);
    store.set("1", 8);

    // Permissions would not stop root, so the draft's name is taken instead.
    const fs::path draft = file.string() + ".new";
    fs::create_directory(draft);
    testing::internal::CaptureStderr();
    store.flush();
    store.advance(5);
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_THAT(report, testing::StartsWith("tolvane: cannot save " + file.string()));
    EXPECT_EQ(std::ranges::count(report, '\n'), 1);
    EXPECT_EQ(contentsOf(file), "1=7\n");
    EXPECT_EQ(store.get("1"), 8);

    fs::remove(draft);
    store.advance(5);
    EXPECT_EQ(contentsOf(file), "1=8\n");
}

TEST_F(Progress, DiskThatFillsUpHalfWayLeavesTheOldFile) {
    std::ofstream(file) << "1=7\n";
    const auto saveOnFullDisk = [this] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit threeBytes{3, 3};
        setrlimit(RLIMIT_FSIZE, &threeBytes);
        Store(folder.path).set("1", 12345);
        _exit(0);
    };
    EXPECT_EXIT(saveOnFullDisk(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(contentsOf(file), "1=7\n");
}

/// Saves ever higher numbers under three keys, and reports each save, until it is killed.
[[noreturn]] void saveWithoutEnd(const fs::path& folder, int reports) {
    Store store(folder);
    for (int number = store.get("1") + 1;; ++number) {
        for (const char* key : {"1", "2", "9"}) store.set(key, number);
        store.flush();
        if (write(reports, &number, sizeof number) < 0) _exit(1);
    }
}

TEST_F(Progress, WriterKilledAtAnyMomentLeavesTheOldOrTheNewProgress) {
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) saveWithoutEnd(folder.path, reports[1]);
        close(reports[1]);

        // Once the writer is under way, some busy work of random length picks the moment.
        int saved = 0;
        ASSERT_GT(read(reports[0], &saved, sizeof saved), 0);
        random.discard(random() % 200'000);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(reports[0], &saved, sizeof saved) > 0) continue;
        close(reports[0]);

        const auto progress = [](int number) {
            const std::string value = std::to_string(number);
            return "1=" + value + "\n2=" + value + "\n9=" + value + "\n";
        };
        ASSERT_THAT(contentsOf(file), testing::AnyOf(progress(saved), progress(saved + 1)));
    }
}

} // namespace
} // namespace support
