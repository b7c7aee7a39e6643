#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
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

TEST_F(Progress, LinkAtTheNameForTheOriginalIsPassedOver) {
    TempFolder outside;
    const fs::path link = file.string() + ".damaged";
    fs::create_symlink(outside.path / "copy", link);
    std::ofstream(file) << "1=7\n9=";
    Store(folder.path).set("9", 2);
    EXPECT_EQ(contentsOf(file), "1=7\n9=2\n");
    EXPECT_EQ(contentsOf(link.string() + "2"), "1=7\n9=");
    EXPECT_TRUE(fs::is_empty(outside.path));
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

    // Permissions would not stop root, so the folder is taken away for a while and a plain file stands at its name.
    const fs::path away = folder.path.string() + "-away";
    fs::rename(folder.path, away);
    std::ofstream{folder.path};
    testing::internal::CaptureStderr();
    store.flush();
    store.advance(5);
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_THAT(report, testing::StartsWith("tolvane: cannot save " + file.string()));
    EXPECT_EQ(std::ranges::count(report, '\n'), 1);
    EXPECT_EQ(store.get("1"), 8);

    fs::remove(folder.path);
    fs::rename(away, folder.path);
    EXPECT_EQ(contentsOf(file), "1=7\n");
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
    EXPECT_THAT(namesIn(folder.path), ElementsAre("progress.ini")) << "the draft is taken away again";
}

TEST_F(Progress, NothingAtADraftsNameIsWrittenThroughOrStopsTheSave) {
    TempFolder outside;
    const fs::path secret = outside.path / "secret";
    struct Planted {
        const char* what;
        std::function<void(const fs::path& at)> plant;
        bool isLeftAtStart;
    };
    const Planted plantings[] = {
        {"a link to a file elsewhere", [&](const fs::path& at) { fs::create_symlink(secret, at); }, false},
        {"a link to a folder elsewhere", [&](const fs::path& at) { fs::create_symlink(outside.path, at); }, false},
        {"a link that leads nowhere", [&](const fs::path& at) { fs::create_symlink(outside.path / "no", at); }, false},
        {"a draft that a killed run left", [](const fs::path& at) { std::ofstream(at) << "1=9\n9="; }, false},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }, true},
    };
    const std::vector<std::string> draftNames = {"progress.ini.new", "progress.ini.new-x1y2z3"};
    for (const Planted& planted : plantings) {
        SCOPED_TRACE(planted.what);
        for (const std::string& name : namesIn(folder.path)) fs::remove_all(folder.path / name);
        std::ofstream(secret) << "mine";
        std::ofstream(file) << "1=7\n";
        for (const std::string& name : draftNames) planted.plant(folder.path / name);

        Store store(folder.path);
        std::vector<std::string> left = {"progress.ini"};
        if (planted.isLeftAtStart) left.insert(left.end(), draftNames.begin(), draftNames.end());
        EXPECT_THAT(namesIn(folder.path), testing::ElementsAreArray(left));
        // Planted again while the game runs.
        if (!planted.isLeftAtStart) planted.plant(folder.path / draftNames[0]);
        store.set("1", 8);
        store.flush();

        EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
        EXPECT_EQ(contentsOf(file), "1=8\n");
        EXPECT_EQ(contentsOf(secret), "mine");
        EXPECT_THAT(namesIn(outside.path), ElementsAre("secret"));
    }
}

TEST_F(Progress, PipeSocketOrDeviceAtTheFileIsSetAsideUnreadAndSavingWorks) {
    const fs::path damaged = file.string() + ".damaged";
    std::ofstream(damaged) << "older";
    const std::pair<fs::file_type, std::function<void()>> plantings[] = {
        {fs::file_type::fifo, [&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
        {fs::file_type::socket,
         [&] {
             sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
             file.string().copy(address.sun_path, sizeof address.sun_path - 1);
             const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             close(listener);
         }},
        {fs::file_type::symlink, [&] { fs::create_symlink("/dev/null", file); }},
    };
    const auto startAndSave = [this] {
        alarm(20); // A program that opened the pipe would wait there for ever.
        Store store(folder.path);
        store.set("9", store.get("9") + 3);
        store.flush();
        _exit(0);
    };
    int count = 1;
    for (const auto& [type, plant] : plantings) {
        plant();
        EXPECT_EXIT(startAndSave(), testing::ExitedWithCode(0),
                    "progress.ini is damaged; using what can be read of it");
        ASSERT_EQ(fs::symlink_status(file).type(), fs::file_type::regular) << "so that reading it cannot hang";
        EXPECT_EQ(contentsOf(file), "9=3\n");
        EXPECT_EQ(fs::symlink_status(damaged.string() + std::to_string(++count)).type(), type);
        fs::remove(file);
    }
    EXPECT_EQ(contentsOf(damaged), "older");
}

TEST_F(Progress, LinkedFileStaysALinkAndItsTargetTakesTheSaves) {
    TempFolder elsewhere;
    const fs::path target = elsewhere.path / "kept" / "progress.ini";
    fs::create_directory(target.parent_path());
    std::ofstream(target) << "1=7\n";
    const fs::path hop = folder.path / "hop";
    fs::create_symlink(target, hop);
    const fs::path linkTargets[] = {target, fs::relative(target, folder.path), "hop"};

    int level = 7;
    for (const fs::path& linkTarget : linkTargets) {
        SCOPED_TRACE(linkTarget);
        fs::remove(file);
        fs::create_symlink(linkTarget, file);
        {
            Store store(folder.path);
            EXPECT_EQ(store.get("1"), level);
            store.set("1", ++level);
        }
        EXPECT_EQ(fs::read_symlink(file), linkTarget);
        EXPECT_EQ(contentsOf(target), "1=" + std::to_string(level) + "\n");
        EXPECT_THAT(namesIn(target.parent_path()), ElementsAre("progress.ini"));
        EXPECT_THAT(namesIn(folder.path), ElementsAre("hop", "progress.ini"));
    }
}

TEST_F(Progress, LinkIntoAFolderThatIsNotThereFailsLikeAnySaveAndIsTriedAgain) {
    TempFolder elsewhere;
    const fs::path target = elsewhere.path / "later" / "progress.ini";
    fs::create_symlink(target, file);
    Store store(folder.path);
    store.set("1", 8);
    testing::internal::CaptureStderr();
    store.flush();
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_THAT(report, testing::StartsWith("tolvane: cannot save " + file.string()));
    EXPECT_EQ(std::ranges::count(report, '\n'), 1);

    fs::create_directory(target.parent_path());
    store.advance(5);
    EXPECT_EQ(contentsOf(target), "1=8\n");
    EXPECT_EQ(fs::read_symlink(file), target);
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
