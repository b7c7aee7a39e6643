#include <linux/capability.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include "engine/SafeFile.h"
#include "engine/StoreFixture.h"

// How the progress lives beside other copies of the game and beside the player's own files.
namespace support {
namespace {

using testing::ThrowsMessage;

/// The name that the next draft of this process takes for a file of that name. A child starts from the same state,
/// replaces the file and says which name its draft took.
std::string nameOfTheNextDraft(const fs::path& file) {
    int report[2];
    if (pipe(report) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        const int watch = inotify_init();
        inotify_add_watch(watch, file.parent_path().c_str(), IN_CREATE);
        engine::replaceFile(file, "");
        alignas(inotify_event) char events[4096];
        const bool isSeen = read(watch, events, sizeof events) > 0;
        const std::string_view name = isSeen ? reinterpret_cast<const inotify_event*>(events)->name : "";
        _exit(write(report[1], name.data(), name.size()) < 0);
    }
    close(report[1]);
    char name[256];
    const ssize_t size = read(report[0], name, sizeof name);
    close(report[0]);
    waitpid(child, nullptr, 0);
    return {name, size_t(std::max<ssize_t>(size, 0))};
}

/// Takes away root's power to pass over permissions, so that they stop this process as they stop a player's.
void actAsAPlayer() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct powers[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, powers) != 0) return;
    for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        powers[power / 32].effective &= ~(1u << (power % 32));
    syscall(SYS_capset, &header, powers);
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
        {"a hard link to a file elsewhere", [&](const fs::path& at) { fs::create_hard_link(secret, at); }, false},
        {"a draft that a killed run left", [](const fs::path& at) { std::ofstream(at) << "1=9\n9="; }, false},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }, true},
    };
    const std::vector<std::string> draftNames = {"progress.ini.new", "progress.ini.new-x1y2z3"};
    TempFolder scratch;
    const fs::path scratchFile = scratch.path / "progress.ini";
    engine::replaceFile(scratchFile, ""); // Draws the first name, so that children go on from this process's names.
    for (const Planted& planted : plantings) {
        SCOPED_TRACE(planted.what);
        emptyFolder(folder.path);
        std::ofstream(secret) << "mine";
        std::ofstream(file) << "1=7\n";
        for (const std::string& name : draftNames) planted.plant(folder.path / name);

        Store store(folder.path);
        std::vector<std::string> left = {"progress.ini"};
        if (planted.isLeftAtStart) left.insert(left.end(), draftNames.begin(), draftNames.end());
        EXPECT_THAT(namesIn(folder.path), testing::ElementsAreArray(left));
        // Planted again while the game runs, and where the next draft will be.
        if (!planted.isLeftAtStart) planted.plant(folder.path / draftNames[0]);
        const std::string next = nameOfTheNextDraft(scratchFile);
        ASSERT_EQ(nameOfTheNextDraft(scratchFile), next) << "a child draws the names that this process would";
        planted.plant(folder.path / next);
        store.set("1", 8);
        store.flush();

        EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
        EXPECT_EQ(contentsOf(file), "1=8\n");
        EXPECT_EQ(contentsOf(secret), "mine");
        EXPECT_THAT(namesIn(outside.path), ElementsAre("secret"));
    }
}

TEST_F(Progress, StartUpClearsAwayOnlyTheDraftsThatSavesLeave) {
    TempFolder elsewhere;
    const fs::path here = folder.path;
    const fs::path there = elsewhere.path;
    struct Layout {
        const char* what;
        std::function<void()> makeFile;
        std::vector<fs::path> cleared, left;
    };
    const auto linkTo = [this](const fs::path& target) { return [this, target] { fs::create_symlink(target, file); }; };
    const Layout layouts[] = {
        {"a plain file",
         [this] { std::ofstream(file) << "1=7\n"; },
         {here / "progress.ini.new-x1y2z3", here / "progress.ini.new"},
         {here / "progress.ini.newer", here / "progress.ini.new.bak", here / "progress.ini.newest-notes.txt",
          here / "progress.ini.new-x1y2z", here / "progress.ini.new-x1y2z3w", here / "progress.ini.new-X1Y2Z3",
          here / "progress.ini.new-x1y2z3.bak"}},
        {"a link to a file",
         [&] {
             std::ofstream(there / "kids-progress.txt") << "1=7\n";
             linkTo(there / "kids-progress.txt")();
         },
         {there / "kids-progress.txt.new-a1b2c3", here / "progress.ini.new"},
         {there / "kids-progress.txt.new", there / "kids-progress.txt.newest", there / "progress.ini.new-a1b2c3",
          here / "progress.ini.new-a1b2c3"}},
        {"a link to no file yet", linkTo(there / "new.txt"), {there / "new.txt.new-a1b2c3"}, {there / "new.txt.newer"}},
        {"a link to a folder",
         [&] {
             fs::create_directory(there / "Music");
             linkTo(there / "Music")();
         },
         {},
         {there / "Music.newsletter.txt", there / "Music.new-a1b2c3", here / "progress.ini.new"}},
        {"a link that ends with a slash",
         linkTo(there.string() + "/"),
         {},
         {there / ".newsrc", there / ".new-a1b2c3", here / "progress.ini.new"}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        for (const fs::path& inside : {here, there}) emptyFolder(inside);
        layout.makeFile();
        for (const auto& names : {layout.cleared, layout.left}) {
            for (const fs::path& name : names) std::ofstream(name) << "mine";
        }
        WhatIsSaid damage; // Where the links end at a folder, they are set aside as damage.
        Store store(folder.path);
        for (const fs::path& name : layout.cleared) EXPECT_FALSE(fs::exists(fs::symlink_status(name))) << name;
        for (const fs::path& name : layout.left) EXPECT_EQ(contentsOf(name), "mine") << name;
    }
}

TEST_F(Progress, IsKeptToOneCopyHoweverItIsReached) {
    TempFolder elsewhere;
    TempFolder secondFolder;
    const fs::path shared = elsewhere.path / "progress.ini";
    std::ofstream(shared) << "1=7\n";
    fs::create_symlink(shared, file);
    fs::create_symlink(shared, secondFolder.path / "progress.ini");
    Store first(folder.path);
    const fs::path draft = shared.string() + ".new-a1b2c3";
    std::ofstream(draft) << "being written";

    const std::string inUse = "the game is already running with its progress in ";
    EXPECT_THAT([&] { Store{folder.path}; }, ThrowsMessage<FolderInUse>(inUse + folder.path.string()));
    EXPECT_THAT([&] { Store{secondFolder.path}; },
                ThrowsMessage<FolderInUse>(inUse + fs::canonical(elsewhere.path).string()));
    EXPECT_EQ(contentsOf(draft), "being written") << "a copy that is turned away clears nothing";

    // A folder that the links no longer lead to is let go at the next save.
    fs::remove(file);
    fs::create_symlink("mine.ini", file);
    first.set("1", 8);
    first.flush();
    EXPECT_NO_THROW(Store{secondFolder.path});

    // A folder deleted while the game runs is held again when a save makes it anew.
    fs::remove_all(folder.path);
    first.set("1", 9);
    first.flush();
    EXPECT_EQ(contentsOf(file), "1=9\n");
    EXPECT_THROW(Store{folder.path}, FolderInUse);
}

TEST_F(Progress, FolderThatCannotBeHeldIsSaidOnceAndTakesTheSavesAllTheSame) {
    TempFolder elsewhere;
    const fs::path writeOnly = elsewhere.path / "writeOnly";
    const fs::path target = writeOnly / "progress.ini";
    fs::create_directory(writeOnly);
    std::ofstream(target) << "1=7\n";
    fs::create_symlink(target, file);
    fs::permissions(writeOnly, fs::perms::owner_write | fs::perms::owner_exec);
    const auto saveTwice = [this] {
        actAsAPlayer();
        Store store(folder.path);
        for (const int level : {8, 9}) {
            store.set("1", level);
            store.flush();
        }
        _exit(0);
    };
    EXPECT_EXIT(saveTwice(), testing::ExitedWithCode(0),
                "^tolvane: cannot keep " + writeOnly.string() + " to this copy of the game: Permission denied\n$");
    fs::permissions(writeOnly, fs::perms::owner_all);
    EXPECT_EQ(contentsOf(target), "1=9\n");
}

TEST_F(Progress, LinkThatSomebodyElseMadeIsSetAsideUnfollowed) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can make a link that belongs to somebody else";
    TempFolder elsewhere;
    const fs::path rootsOwn = elsewhere.path / "settings";
    std::ofstream(rootsOwn) << "9=1\n";
    fs::create_symlink(rootsOwn, file);
    ASSERT_EQ(lchown(file.c_str(), 65534, 65534), 0);
    {
        WhatIsSaid damage;
        Store(folder.path).set("9", 2);
    }
    EXPECT_EQ(contentsOf(rootsOwn), "9=1\n");
    EXPECT_EQ(contentsOf(file), "9=2\n");
    EXPECT_EQ(fs::read_symlink(file.string() + ".damaged"), rootsOwn);
}

} // namespace
} // namespace support
