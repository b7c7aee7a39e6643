/*
 * Checks what a Store writes, reads and rescues, and what it says about it on stderr. The cases go
 * from plain saving and reading, through damaged files, failing saves and things that cannot be
 * progress, to links, file modes and a writer killed at work. Tables hold the ways in which a
 * thing can go wrong, and the loop over them starts a fresh Store for each row. Messages are
 * caught by WhatIsSaid in this process, or matched by EXPECT_EXIT where the game is played in a
 * child, so their wording and number are checked along with the files.
 */
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/StoreFixture.h"

namespace support {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

TEST_F(Progress, IsSavedAsPlainLinesAtTheLatestWhenTheProgramEnds) {
    const fs::path newFolder = folder.path / "not" / "there";
    {
        // No flush is called: the end of this block destroys the store, and that is what saves.
        // The folder and its parent are missing and are made on the way.
        Store store(newFolder);
        EXPECT_EQ(store.get("1"), 0);
        store.set("1", 46);
        // The lowest int. The literal 2147483648 does not fit an int, so the value is made by a
        // subtraction.
        store.set("14", -2147483647 - 1);
    }
    EXPECT_EQ(contentsOf(newFolder / "progress.ini"), "1=46\n14=-2147483648\n");
    EXPECT_EQ(Store(newFolder).get("14"), -2147483647 - 1);
    EXPECT_THAT(namesIn(newFolder), ElementsAre("progress.ini"));
}

TEST_F(Progress, OfADamagedFileTheReadableLinesAreUsedAndEachOriginalIsKeptOnce) {
    // Each text has 1=7 and 9=3 as its readable lines. Dropped are a key without a value, bytes
    // that are no number, a number too great for an int, digits followed by a letter, and a value
    // without a key. The s after the second text keeps its zero bytes, the first of which would
    // otherwise end it.
    const std::string damaged[] = {
        "1=7\n9=3\n14=",
        "\0\xff\x01=\x80\n1=7\n\x89PNG\0\0\n9=3\n"s,
        "1=7\r\n14=99999999999\r\n15=2x\r\n=4\r\n9=3\r\n",
    };
    int count = 0;
    for (const std::string& text : damaged) {
        std::ofstream(file, std::ios::binary) << text;
        WhatIsSaid said;
        Store store(folder.path);
        EXPECT_EQ(contentsOf(file), "1=7\n9=3\n");
        // Gives .damaged, .damaged2 and .damaged3 in turn, as the earlier originals still stand at
        // their names.
        const std::string kept = file.string() + ".damaged" + (++count > 1 ? std::to_string(count) : "");
        EXPECT_EQ(contentsOf(kept), text);
        for (const int level : {8, 9}) {
            store.set("1", level);
            store.flush();
        }
        EXPECT_EQ(said.all(), "tolvane: " + file.string() +
                                  " is damaged; using what can be read of it, and keeping it as " + kept + "\n");
    }
    EXPECT_EQ(namesIn(folder.path).size(), 1 + std::size(damaged));
}

TEST_F(Progress, WhatEditorsSaveIsReadWhole) {
    const std::string byteOrderMark = "\xEF\xBB\xBF";
    // None of these counts as damage: a last line without an end, a byte order mark, carriage
    // returns, and blanks or tabs around key and value.
    const std::string saved[] = {"9=4\n15=7", byteOrderMark + "9=4\n15=7\n", byteOrderMark + "9=4\r\n15=7",
                                 "9 = 4\n\t15\t=\t7 \n"};
    for (const std::string& text : saved) {
        SCOPED_TRACE(text);
        std::ofstream(file, std::ios::binary) << text;
        WhatIsSaid said;
        const Store store(folder.path);
        EXPECT_EQ(store.get("9"), 4);
        EXPECT_EQ(store.get("15"), 7);
        EXPECT_EQ(said.all(), "");
        EXPECT_THAT(namesIn(folder.path), ElementsAre("progress.ini"));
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

TEST_F(Progress, WhatStopsSavingIsSaidOnceAndTheSaveLandsOnceItIsRepaired) {
    TempFolder elsewhere;
    const fs::path later = elsewhere.path / "later" / "progress.ini";
    const fs::path kept = elsewhere.path / "kept" / "progress.ini";
    std::optional<FullDisk> fullDisk;
    std::optional<Store> otherCopy;
    const auto oldFile = [this] { std::ofstream(file) << "1=7\n"; };
    const std::string cannotSave = "tolvane: cannot save " + file.string() + ": ";
    // beforeStart runs before the store exists, breakSaving after a number is set, and repair
    // after the failed saves. landing is where the progress must arrive at last, and report is the
    // whole of what may be said from the start on.
    struct Breakage {
        const char* what;
        std::function<void()> beforeStart, breakSaving, repair;
        fs::path landing;
        std::string report;
        std::function<void()> changeTheReason{};
    };
    const Breakage breakages[] = {
        {"a full disk", oldFile, [&] { fullDisk.emplace(); }, [&] { fullDisk.reset(); }, file,
         cannotSave + "File too large\n"},
        {"a disk that fills up half way", oldFile, [&] { fullDisk.emplace(3); }, [&] { fullDisk.reset(); }, file,
         cannotSave + "File too large\n"},
        {"a link through a folder that is not there yet",
         [&] {
             // The folder kept exists from the start, but the system cannot pass through
             // mounted/.. until mounted exists. Shortening the path as text would save too early
             // and fail this row.
             fs::create_directory(kept.parent_path());
             fs::create_symlink(elsewhere.path / "mounted" / ".." / "kept" / "progress.ini", file);
         },
         [] {}, [&] { fs::create_directory(elsewhere.path / "mounted"); }, kept,
         cannotSave + "No such file or directory\n"},
        {"a link into a folder that is not there yet", [&] { fs::create_symlink(later, file); }, [] {},
         [&] { fs::create_directory(later.parent_path()); }, later, cannotSave + "No such file or directory\n"},
        // A read at the start of this file fails with an I/O error, as on a share that has gone away.
        {"a file that cannot be read", [&] { fs::create_symlink("/proc/self/mem", file); }, [] {},
         [&] { fs::remove(file); }, file,
         "tolvane: cannot read /proc/self/mem: Input/output error\n" + cannotSave + "Input/output error\n"},
        {"a link into a folder that another copy takes once it is there", [&] { fs::create_symlink(later, file); },
         [] {}, [&] { otherCopy.reset(); }, later,
         cannotSave + "No such file or directory\n" + cannotSave + "the game is already running with its progress in " +
             later.parent_path().string() + "\n",
         [&] {
             fs::create_directory(later.parent_path());
             otherCopy.emplace(later.parent_path());
         }},
        {"a damaged original on a full disk, then deleted",
         [&] {
             // The stream is a temporary and closes at the end of this statement, so its bytes
             // reach the file before the limit falls.
             std::ofstream(file) << "1=7\n9=";
             fullDisk.emplace();
         },
         [] {},
         [&] {
             fullDisk.reset();
             fs::remove(file);
         },
         file,
         cannotSave + "File too large\ntolvane: " + file.string() +
             " is damaged; using what can be read of it, and keeping it as " + file.string() + ".damaged\n"},
        {"the folder deleted, and made and held by another copy", oldFile,
         [&] {
             fs::remove_all(folder.path);
             otherCopy.emplace(folder.path);
         },
         [&] { otherCopy.reset(); }, file,
         cannotSave + "the game is already running with its progress in " + folder.path.string() + "\n"},
    };
    for (const Breakage& breakage : breakages) {
        SCOPED_TRACE(breakage.what);
        for (const fs::path& inside : {folder.path, elsewhere.path}) emptyFolder(inside);
        breakage.beforeStart();
        WhatIsSaid said;
        Store store(folder.path);
        store.set("1", 8);
        breakage.breakSaving();
        const std::string before = contentsOf(breakage.landing);
        store.flush();
        if (breakage.changeTheReason) breakage.changeTheReason();
        // No flush is called here or after the repair, so it is the passing of time that makes the
        // store try again. A failure for the same reason is not reported twice, while a changed
        // reason is.
        store.advance(5);
        EXPECT_EQ(contentsOf(breakage.landing), before) << "nothing is written there";
        for (const fs::path& where : {folder.path, breakage.landing.parent_path()})
            EXPECT_THAT(draftsIn(where), IsEmpty()) << "the draft is taken away again";

        breakage.repair();
        store.advance(5);
        EXPECT_EQ(contentsOf(breakage.landing), "1=8\n");
        EXPECT_EQ(said.all(), breakage.report);
    }
}

/// Waits until the process is held up in opening a file, as a writer is until somebody opens the pipe for reading.
void waitUntilOpening(pid_t process) {
    // The kernel shows here the number of the system call that a process is blocked in, with its
    // arguments, or a word while it runs. The space after the number keeps it from matching the
    // beginning of a longer one.
    const std::string call = "/proc/" + std::to_string(process) + "/syscall";
    while (!contentsOf(call).starts_with(std::to_string(SYS_openat) + " ")) sched_yield();
}

/// What a program that waits to write into the pipe, from before it was set aside, writes once somebody reads it.
std::string whatTheWriterSends(const fs::path& pipe) {
    // Without O_NONBLOCK the open would wait for ever if no writer were there. The flag is cleared
    // afterwards, so that the read waits for the words instead of returning at once.
    const int in = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    fcntl(in, F_SETFL, 0);
    char words[64];
    const ssize_t size = read(in, words, sizeof words);
    close(in);
    return {words, size_t(std::max<ssize_t>(size, 0))};
}

TEST_F(Progress, WhatIsCertainlyNoProgressFileIsSetAsideAndSavingWorks) {
    const fs::path damaged = file.string() + ".damaged";
    TempFolder elsewhere;
    // The first name is taken, so what is set aside goes to .damaged2 and on to .damaged9 for the
    // eight rows.
    std::ofstream(damaged) << "older";
    pid_t writer = -1;
    const std::pair<fs::file_type, std::function<void()>> plantings[] = {
        {fs::file_type::fifo,
         [&] {
             ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
             writer = fork();
             if (writer == 0) {
                 // The open below holds this process up until somebody opens the pipe for reading.
                 // The alarm ends it if nobody ever does.
                 alarm(20);
                 const int out = open(file.c_str(), O_WRONLY);
                 _exit(write(out, "waiting", 7) == 7 ? 0 : 1);
             }
             waitUntilOpening(writer);
         }},
        {fs::file_type::socket,
         [&] {
             sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
             file.string().copy(address.sun_path, sizeof address.sun_path - 1);
             const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             // Closing the listener leaves the socket's name in the folder, and that is what the
             // store meets.
             close(listener);
         }},
        {fs::file_type::directory, [&] { fs::create_directories(file / "something"); }},
        {fs::file_type::symlink, [&] { fs::create_symlink("/dev/null", file); }},
        {fs::file_type::symlink, [&] { fs::create_symlink(file.filename(), file); }},
        // A folder on the way that leads to itself.
        {fs::file_type::symlink,
         [&] {
             fs::create_symlink("loop", elsewhere.path / "loop");
             fs::create_symlink(elsewhere.path / "loop" / "progress.ini", file);
         }},
        // One link more than the system follows, to a file that would be read.
        {fs::file_type::symlink,
         [&] {
             // Link 1 leads to 2 and so on up to 40, which leads to the file 41. With progress.ini
             // before them that makes 41 links, and Linux follows 40.
             std::ofstream(elsewhere.path / "41") << "9=1\n";
             for (int link = 40; link > 0; --link)
                 fs::create_symlink(std::to_string(link + 1), elsewhere.path / std::to_string(link));
             fs::create_symlink(elsewhere.path / "1", file);
         }},
        // A link to something far larger than any progress, which reads as progress all the same.
        {fs::file_type::symlink,
         [&] {
             // 300,000 lines of 4 bytes make 1,200,000 bytes. The stream has to close with this
             // block, so that the whole is written before the game starts.
             std::ofstream film(elsewhere.path / "film");
             for (int line = 0; line < 300'000; ++line) film << "9=1\n";
             fs::create_symlink(elsewhere.path / "film", file);
         }},
    };
    const auto startAndSave = [this] {
        alarm(20); // A program that opened the pipe would wait there for ever.
        actAsAPlayer();
        Store store(folder.path);
        // Starts from 0 if nothing was read, which gives 3. Had the file behind a link been read
        // as 9=1, the result would be 4.
        store.set("9", store.get("9") + 3);
        store.flush();
        _exit(0);
    };
    int count = 1;
    for (const auto& [type, plant] : plantings) {
        plant();
        const std::map<std::string, std::string> linkedTo = filesIn(elsewhere.path);
        const fs::path setAside = damaged.string() + std::to_string(++count);
        EXPECT_EXIT(startAndSave(), testing::ExitedWithCode(0),
                    "^tolvane: " + file.string() + " is damaged; it is kept as " + setAside.string() + "\n$");
        ASSERT_EQ(fs::symlink_status(file).type(), fs::file_type::regular) << "so that reading it cannot hang";
        EXPECT_EQ(contentsOf(file), "9=3\n");
        EXPECT_EQ(fs::symlink_status(setAside).type(), type);
        EXPECT_EQ(filesIn(elsewhere.path), linkedTo) << "where the links lead is left as it was";
        // The writer is still held up in opening the pipe only if the game never opened it. The
        // rename does not disturb it, as a waiting open keeps to the pipe and not to its name.
        if (type == fs::file_type::fifo) {
            EXPECT_EQ(whatTheWriterSends(setAside), "waiting") << "it was never opened";
        }
        fs::remove(file);
    }
    waitpid(writer, nullptr, 0);
    EXPECT_EQ(contentsOf(damaged), "older");
}

struct Owner {
    uid_t user;
    gid_t group;
};

/// An owner other than the one that a new file gets, as far as this process may give a file away. Root may save a
/// player's progress; anyone else keeps the owner where they can: a group of their own other than the first, if any.
Owner anotherOwner() {
    if (geteuid() == 0) return {65534, 65534};
    // The first call gives the number of groups and the second fills them in. A failure gives -1,
    // which becomes an empty list, and then the process's own group is returned.
    std::vector<gid_t> groups(size_t(std::max(getgroups(0, nullptr), 0)));
    groups.resize(size_t(std::max(getgroups(int(groups.size()), groups.data()), 0)));
    const auto other = std::ranges::find_if(groups, [](gid_t group) { return group != getegid(); });
    return {geteuid(), other == groups.end() ? getegid() : *other};
}

TEST_F(Progress, LinkedFileStaysALinkAndItsTargetTakesTheSaves) {
    TempFolder elsewhere;
    const fs::path target = elsewhere.path / "kept" / "progress.ini";
    fs::create_directory(target.parent_path());
    std::ofstream(target) << "1=7\n";
    // Kept for the group, which the usual mask would take away from a new file.
    const fs::perms mineAndTheGroups =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write;
    fs::permissions(target, mineAndTheGroups);
    // Under this mask a new file asked for with 0660 gets 0640, so the right mode at the end must
    // have been set on purpose.
    const mode_t maskBefore = umask(022);
    const bool isRoot = geteuid() == 0;
    const Owner player = anotherOwner();
    ASSERT_EQ(chown(target.c_str(), player.user, player.group), 0);
    const fs::path hop = folder.path / "hop";
    fs::create_symlink(target, hop);
    // As many links as the system follows.
    const fs::path chain = elsewhere.path / "chain";
    fs::create_directory(chain);
    // Links 1 to 38 lead on to the next and 39 leads to the target. With progress.ini itself that
    // makes 40 links.
    for (int link = 1; link < 39; ++link) fs::create_symlink(std::to_string(link + 1), chain / std::to_string(link));
    fs::create_symlink(target, chain / "39");
    const std::pair<fs::path, bool> links[] = {
        {target, false}, {fs::relative(target, folder.path), true}, {"hop", false}, {chain / "1", true}};

    int level = 7;
    for (const auto& [linkTarget, isMadeByAnotherAccount] : links) {
        SCOPED_TRACE(linkTarget);
        fs::remove(file);
        fs::create_symlink(linkTarget, file);
        // A parent may make the link, or a child's link may be played by root.
        if (isRoot && isMadeByAnotherAccount) {
            // lchown changes the link itself; chown would follow it to the target.
            ASSERT_EQ(lchown(file.c_str(), 65534, 65534), 0);
        }
        {
            Store store(folder.path);
            EXPECT_EQ(store.get("1"), level);
            store.set("1", ++level);
        }
        EXPECT_EQ(fs::read_symlink(file), linkTarget);
        EXPECT_EQ(contentsOf(target), "1=" + std::to_string(level) + "\n");
        EXPECT_EQ(fs::status(target).permissions(), mineAndTheGroups);
        struct stat saved {};
        EXPECT_EQ(stat(target.c_str(), &saved), 0);
        EXPECT_EQ(saved.st_uid, player.user);
        EXPECT_EQ(saved.st_gid, player.group);
        EXPECT_THAT(namesIn(target.parent_path()), ElementsAre("progress.ini"));
        EXPECT_THAT(namesIn(folder.path), ElementsAre("hop", "progress.ini"));
    }
    umask(maskBefore);
}

TEST_F(Progress, CopiesAndSavesHaveTheModeAndOwnerOfTheFileEvenWhereTheModeCannotBeSet) {
    const mode_t maskBefore = umask(022);
    const bool isRoot = geteuid() == 0;
    const Owner player = anotherOwner();
    // A mode that the mask would narrow shows it set exactly. Where it cannot be set, as on some sticks, root without
    // the power over other accounts' files stands in; the file is then made no more open than the one it copies.
    const std::pair<mode_t, bool> modes[] = {{0660, true}, {0600, false}};
    for (const auto& [mode, canSetTheMode] : modes) {
        // Only root can be kept from setting the mode by giving up a power; another account owns
        // the file it made and may set it.
        if (!canSetTheMode && !isRoot) continue;
        SCOPED_TRACE(mode);
        emptyFolder(folder.path);
        std::ofstream(file) << "1=7\n9=";
        ASSERT_EQ(chmod(file.c_str(), mode), 0);
        ASSERT_EQ(chown(file.c_str(), player.user, player.group), 0);
        const auto keepBothAndSave = [&, canSetTheMode = canSetTheMode] {
            if (!canSetTheMode) giveUp({CAP_FOWNER});
            Store store(folder.path);
            // The start has kept the damaged original, and this edit comes after it, so the save
            // has to make a second copy. That gives three files to compare: the progress, .damaged
            // and .found.
            std::ofstream(file) << "1=45\n";
            store.set("9", 1);
            store.flush();
            _exit(0);
        };
        EXPECT_EXIT(keepBothAndSave(), testing::ExitedWithCode(0), "damaged.*\n.*changed outside the game");
        EXPECT_EQ(contentsOf(file), "1=7\n9=1\n");
        for (const fs::path& made : {file, fs::path(file.string() + ".damaged"), fs::path(file.string() + ".found")}) {
            struct stat status {};
            ASSERT_EQ(stat(made.c_str(), &status), 0) << made;
            EXPECT_EQ(status.st_mode & 0777, mode) << made;
            EXPECT_EQ(status.st_uid, player.user) << made;
            EXPECT_EQ(status.st_gid, player.group) << made;
        }
    }
    umask(maskBefore);
}

/// Saves ever higher numbers under three keys, and reports each save, until it is killed.
[[noreturn]] void saveWithoutEnd(const fs::path& folder, int reports) {
    Store store(folder);
    // Goes on from the number in the file, so the numbers rise from round to round and an older
    // file cannot pass for a newer one.
    for (int number = store.get("1") + 1;; ++number) {
        // One number under three keys shows up a half-written file, in which the values would
        // differ or lines would be missing.
        for (const char* key : {"1", "2", "9"}) store.set(key, number);
        store.flush();
        // Reported only after the save is done, so the last number received is never ahead of the
        // file.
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
        // With this end closed, the loop that empties the pipe ends when the writer is dead;
        // otherwise it would wait for ever.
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
        // After a last report of 12, the file holds 12, or 13 when the writer was killed between
        // replacing the file and reporting it.
        ASSERT_THAT(contentsOf(file), testing::AnyOf(progress(saved), progress(saved + 1)));
    }
}

} // namespace
} // namespace support
