/*
 * Checks how a Store behaves when something besides it touches its folder or file: planted names,
 * leftover drafts, links pointed elsewhere, lost permissions, foreign edits, disks put in late and
 * a second Store. Cases that share a course of events stand in a table, whose functions prepare
 * the files, and one loop plays the game over each row. A second Store in the same process stands
 * for another copy of the game and has to be refused with FolderInUse. Cases that give up root's
 * powers or change the mounts run in a child, which answers by its exit code and its stderr.
 */
#include <sys/inotify.h>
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
    // The child reports through this pipe. What it draws changes only its own copy of the
    // process's memory, so the parent's next draft still takes the name that was reported, and
    // asking twice gives the same answer.
    int report[2];
    if (pipe(report) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        // The watch has to stand before the file is replaced, as inotify tells nothing of what was
        // created earlier. The event waits in its queue, so the read below finds it after the save
        // is over.
        const int watch = inotify_init();
        inotify_add_watch(watch, file.parent_path().c_str(), IN_CREATE);
        engine::replaceFile(openFolder(file.parent_path()), file.filename(), "", std::nullopt);
        // The buffer is read as an inotify_event and so needs that type's alignment. The first
        // event is the one used, and its name ends at a zero byte, where the string_view stops.
        alignas(inotify_event) char events[4096];
        const bool isSeen = read(watch, events, sizeof events) > 0;
        const std::string_view name = isSeen ? reinterpret_cast<const inotify_event*>(events)->name : "";
        // _exit leaves without running the destructors and flushing the buffers that were copied
        // from the parent. The code is 1 when the report could not be written.
        _exit(write(report[1], name.data(), name.size()) < 0);
    }
    // The parent lets go of its writing end, or the read would wait for ever if the child ended
    // without a report.
    close(report[1]);
    char name[256];
    const ssize_t size = read(report[0], name, sizeof name);
    close(report[0]);
    waitpid(child, nullptr, 0);
    return {name, size_t(std::max<ssize_t>(size, 0))};
}

TEST_F(Progress, NothingAtADraftsNameIsWrittenThroughOrStopsTheSave) {
    TempFolder outside;
    const fs::path secret = outside.path / "secret";
    const std::pair<const char*, std::function<void(const fs::path& at)>> plantings[] = {
        {"a link to a file elsewhere", [&](const fs::path& at) { fs::create_symlink(secret, at); }},
        {"a link to a folder elsewhere", [&](const fs::path& at) { fs::create_symlink(outside.path, at); }},
        {"a link that leads nowhere", [&](const fs::path& at) { fs::create_symlink(outside.path / "no", at); }},
        {"a hard link to a file elsewhere", [&](const fs::path& at) { fs::create_hard_link(secret, at); }},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }},
    };
    // The children draw their names in a folder of their own, so that their saves neither touch
    // the progress under test nor leave a file at the name to be planted.
    TempFolder scratch;
    const fs::path scratchFile = scratch.path / "progress.ini";
    // Draws the first name, so that children go on from this process's names.
    engine::replaceFile(openFolder(scratch.path), "progress.ini", "", std::nullopt);
    for (const auto& [what, plant] : plantings) {
        SCOPED_TRACE(what);
        emptyFolder(folder.path);
        std::ofstream(secret) << "mine";
        std::ofstream(file) << "1=7\n";
        // The store starts before the planting, since a start clears drafts away and could take
        // what was planted with it. The name is asked for after that, in case the start itself
        // draws one.
        Store store(folder.path);
        const std::string next = nameOfTheNextDraft(scratchFile);
        ASSERT_EQ(nameOfTheNextDraft(scratchFile), next) << "a child draws the names that this process would";
        plant(folder.path / next);
        store.set("1", 8);
        store.flush();

        EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
        EXPECT_EQ(contentsOf(file), "1=8\n");
        EXPECT_EQ(contentsOf(secret), "mine");
        EXPECT_THAT(namesIn(outside.path), ElementsAre("secret"));
        // What was planted still stands at its name and there is no third entry: the save went on
        // under another draft name and left none behind.
        EXPECT_THAT(namesIn(folder.path), ElementsAre(next, "progress.ini"));
    }
}

TEST_F(Progress, StartUpClearsAwayOnlyTheDraftsThatSavesLeave) {
    TempFolder elsewhere;
    const fs::path here = folder.path;
    const fs::path there = elsewhere.path;
    // The prefix with eight small letters or digits is what a start may clear. The names below
    // miss that: six characters, nine, capitals, something after them, no leading dot, or another
    // name altogether.
    const std::string draft = ".tolvane-draft-a1b2c3d4";
    // Names that people and other programs give their files, and names near a draft's.
    const std::vector<std::string> notDrafts = {".tolvane-draft-a1b2c3",   ".tolvane-draft-a1b2c3d4e",
                                                ".tolvane-draft-A1B2C3D4", ".tolvane-draft-a1b2c3d4.bak",
                                                "tolvane-draft-a1b2c3d4",  "progress.ini.new-backup"};
    struct Layout {
        const char* what;
        std::function<void()> makeFile;
        std::vector<fs::path> cleared, left;
    };
    const auto linkTo = [this](const fs::path& target) { return [this, target] { fs::create_symlink(target, file); }; };
    const Layout layouts[] = {
        {"a plain file",
         [this] { std::ofstream(file) << "1=7\n"; },
         {here / draft, here / "progress.ini.new"},
         {here / "progress.ini.newer", here / "progress.ini.new.bak", here / "progress.ini.new-x1y2z3", there / draft}},
        {"a link to a file",
         [&] {
             // Drafts are cleared beside the link and beside its target, but the old .new name is
             // cleared only beside the link: kids.txt.new next to the target has to stay.
             std::ofstream(there / "kids.txt") << "1=7\n";
             linkTo(there / "kids.txt")();
         },
         {here / draft, there / draft, here / "progress.ini.new"},
         {there / "kids.txt.new-backup", there / "kids.txt.new-latest", there / "kids.txt.new-june24",
          there / "kids.txt.new", there / "progress.ini.new"}},
        {"a link to no file yet", linkTo(there / "new.txt"), {there / draft}, {there / "new.txt.new-a1b2c3"}},
        {"a link to a folder",
         [&] {
             // The link leads to a folder and so to no progress file. Neither that folder nor the
             // one around it is searched, and the drafts in both stay.
             fs::create_directory(there / "Music");
             linkTo(there / "Music")();
         },
         {here / draft},
         {there / draft, there / "Music" / draft}},
        {"a link that ends with a slash", linkTo(there.string() + "/"), {here / draft}, {there / draft}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        for (const fs::path& inside : {here, there}) emptyFolder(inside);
        layout.makeFile();
        std::vector<fs::path> left = layout.left;
        for (const fs::path& inside : {here, there})
            for (const std::string& name : notDrafts) left.push_back(inside / name);
        fs::create_directory(here / ".tolvane-draft-abcdefgh"); // A folder is nobody's draft.
        for (const auto& names : {layout.cleared, left}) {
            for (const fs::path& name : names) std::ofstream(name) << "mine";
        }
        WhatIsSaid damage; // Where the links end at a folder, they are set aside as damage.
        Store store(folder.path);
        for (const fs::path& name : layout.cleared) EXPECT_FALSE(fs::exists(fs::symlink_status(name))) << name;
        for (const fs::path& name : left) EXPECT_EQ(contentsOf(name), "mine") << name;
        EXPECT_TRUE(fs::is_directory(here / ".tolvane-draft-abcdefgh"));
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
    const fs::path draft = elsewhere.path / ".tolvane-draft-a1b2c3d4";
    // Put there after the first copy started, so that only a later start could clear it away.
    std::ofstream(draft) << "being written";

    const std::string inUse = "the game is already running with its progress in ";
    EXPECT_THAT([&] { Store{folder.path}; }, ThrowsMessage<FolderInUse>(inUse + folder.path.string()));
    // The message names the shared folder, because secondFolder itself is free and the clash comes
    // only through its link.
    EXPECT_THAT([&] { Store{secondFolder.path}; }, ThrowsMessage<FolderInUse>(inUse + elsewhere.path.string()));
    EXPECT_EQ(contentsOf(draft), "being written") << "a copy that is turned away clears nothing";

    // A folder that the links no longer lead to is let go at the next save, even one that fails where the file is
    // certainly not there: on a stick that is out, or behind a file.
    const WhatIsSaid failures;
    for (const fs::path& target :
         {elsewhere.path / "out" / "progress.ini", shared / "progress.ini", fs::path("mine.ini")}) {
        SCOPED_TRACE(target);
        // Going back to the shared file first makes the store hold that folder again, so each
        // target is tried from the same state. The save after the second link is the one that has
        // to let go.
        for (const fs::path& leadsTo : {shared, target}) {
            fs::remove(file);
            fs::create_symlink(leadsTo, file);
            first.set("1", 8);
            first.flush();
        }
        // The store made here is a temporary and ends with the statement, so its hold is gone
        // before the next round needs the folder.
        EXPECT_NO_THROW(Store{secondFolder.path});
    }

    // A folder deleted while the game runs is held again when a save makes it anew.
    fs::remove_all(folder.path);
    first.set("1", 9);
    first.flush();
    EXPECT_EQ(contentsOf(file), "1=9\n");
    // The refusal shows a new hold, for the one taken at the start belonged to the folder that was
    // deleted.
    EXPECT_THROW(Store{folder.path}, FolderInUse);
}

TEST_F(Progress, FolderThatCannotBeHeldIsSaidOnceAndTakesTheSavesAllTheSame) {
    TempFolder elsewhere;
    const fs::path writeOnly[] = {elsewhere.path / "writeOnly", elsewhere.path / "alsoWriteOnly"};
    for (const fs::path& each : writeOnly) fs::create_directory(each);
    std::ofstream(writeOnly[0] / "progress.ini") << "1=7\n";
    // Writing and passing through are allowed but reading is not: files can be made and renamed in
    // these folders, while the folder itself cannot be opened for reading.
    for (const fs::path& each : writeOnly) fs::permissions(each, fs::perms::owner_write | fs::perms::owner_exec);
    const auto saveTwiceInEach = [&] {
        actAsAPlayer();
        std::optional<Store> store;
        // Counts on through both folders: the first takes 8 and 9, the second 10 and 11, so the
        // files end at 9 and 11.
        int level = 7;
        for (const fs::path& each : writeOnly) {
            fs::remove(file);
            fs::create_symlink(each / "progress.ini", file);
            if (!store) store.emplace(folder.path);
            for (int save = 0; save < 2; ++save) {
                store->set("1", ++level);
                store->flush();
            }
        }
        _exit(0);
    };
    const std::string cannotKeep = "tolvane: cannot keep ";
    const std::string because = " to this copy of the game: Permission denied\n";
    // The pattern spans the whole of stderr. Four saves may give two notices, one for each folder,
    // and a repeat or a further message would break the match.
    EXPECT_EXIT(
        saveTwiceInEach(), testing::ExitedWithCode(0),
        "^" + cannotKeep + writeOnly[0].string() + because + cannotKeep + writeOnly[1].string() + because + "$");
    for (const fs::path& each : writeOnly) fs::permissions(each, fs::perms::owner_all);
    EXPECT_EQ(contentsOf(writeOnly[0] / "progress.ini"), "1=9\n");
    EXPECT_EQ(contentsOf(writeOnly[1] / "progress.ini"), "1=11\n");
}

TEST_F(Progress, WhatCannotBeLookedAtOrReadForAMomentStaysHeldAndIsNoDamage) {
    TempFolder elsewhere;
    TempFolder secondFolder;
    const fs::path x = elsewhere.path / "x";
    const fs::path shared = x / "a" / "progress.ini";
    const fs::path data = elsewhere.path / "parent" / "data";
    fs::create_directories(shared.parent_path());
    fs::create_directories(data);
    struct Flicker {
        const char* what;
        fs::path dataFolder, outOfReach, landing;
        std::function<void()> otherCopy;
        /// Where only the file cannot be read, its folder is known, and is held all the while.
        bool isHeldMeanwhile = false;
    };
    const Flicker flickers[] = {
        {"a folder on the way to the file", folder.path, x, shared, [&] { Store{secondFolder.path}; }},
        {"the folder's own parent", data, data.parent_path(), data / "progress.ini", [&] { Store{data}; }},
        {"the data folder itself", folder.path, folder.path, shared, [&] { Store{folder.path}; }},
        {"the file itself", folder.path, shared, shared, [&] { Store{secondFolder.path}; }, true},
    };
    fs::create_symlink(shared, file);
    fs::create_symlink(shared, secondFolder.path / "progress.ini");
    for (const Flicker& flicker : flickers) {
        SCOPED_TRACE(flicker.what);
        std::ofstream(shared) << "1=7\n";
        const auto isAnotherCopyRefused = [&] {
            try {
                flicker.otherCopy();
            } catch (const FolderInUse&) {
                return true;
            }
            return false;
        };
        const auto flickerThenStartAnother = [&] {
            actAsAPlayer();
            Store store(flicker.dataFolder);
            store.set("1", 8);
            const fs::perms before = fs::status(flicker.outOfReach).permissions();
            fs::permissions(flicker.outOfReach, fs::perms::none);
            store.flush();
            // Only the last row asks while the file is shut. In the others the check passes
            // unasked, for the way to the folder, or the folder itself, is closed to a second copy
            // as well.
            const bool isHeldMeanwhile = !flicker.isHeldMeanwhile || isAnotherCopyRefused();
            fs::permissions(flicker.outOfReach, before);
            // Asked before the next save, which could take the hold anew: a refusal here shows
            // that the hold outlasted the failed save.
            const bool isHeldAfterwards = isAnotherCopyRefused();
            store.flush();
            _exit(isHeldMeanwhile && isHeldAfterwards ? 0 : 1);
        };
        EXPECT_EXIT(
            flickerThenStartAnother(), testing::ExitedWithCode(0),
            "^tolvane: cannot save " + (flicker.dataFolder / "progress.ini").string() + ": Permission denied\n$");
        EXPECT_EQ(contentsOf(flicker.landing), "1=8\n");
        EXPECT_THAT(namesIn(flicker.dataFolder), ElementsAre("progress.ini")) << "nothing is set aside";
    }
}

TEST_F(Progress, FileThatTheGameNeitherReadNorWroteIsKeptBeforeItIsReplaced) {
    TempFolder elsewhere;
    const fs::path otherChild = elsewhere.path / "other" / "progress.ini";
    const auto putInPlace = [](const fs::path& at, const std::string& contents) {
        const fs::path newFile = at.string() + "~";
        std::ofstream(newFile) << contents;
        fs::rename(newFile, at);
    };
    struct Change {
        const char* what;
        std::function<void()> beforeStart, whileRunning;
        fs::path changed;
        std::string foreign;
    };
    const Change changes[] = {
        {"a link pointed at another child's file",
         [&] {
             std::ofstream(folder.path / "mine.ini") << "9=0\n";
             fs::create_symlink("mine.ini", file);
         },
         [&] {
             fs::create_directory(otherChild.parent_path());
             std::ofstream(otherChild) << "1=30\n";
             fs::remove(file);
             fs::create_symlink(otherChild, file);
         },
         otherChild, "1=30\n"},
        {"another program's new file", [&] { std::ofstream(file) << "9=0\n"; }, [&] { putInPlace(file, "1=20\n"); },
         file, "1=20\n"},
        {"the file edited where it stands", [&] { std::ofstream(file) << "9=0\n"; },
         [&] { std::ofstream(file) << "1=45\n"; }, file, "1=45\n"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        for (const fs::path& inside : {folder.path, elsewhere.path}) emptyFolder(inside);
        change.beforeStart();
        WhatIsSaid said;
        Store store(folder.path);
        change.whileRunning();
        // Three saves follow one change. The first finds the foreign contents and keeps them; the
        // next two find what the game wrote, so there is no second copy and no second message.
        for (const int level : {1, 2, 3}) {
            store.set("9", level);
            store.flush();
        }

        const fs::path kept = file.string() + ".found";
        EXPECT_EQ(contentsOf(kept), change.foreign);
        // With a foreign 1=30, the file ends as 9=3 alone: the foreign line is not mixed into the
        // game's progress and survives in the kept copy, which lies beside the link even when the
        // changed file lies elsewhere.
        EXPECT_EQ(contentsOf(change.changed), "9=3\n") << "and the save lands there";
        EXPECT_EQ(said.all(), "tolvane: " + change.changed.string() + " was changed outside the game; it is kept as " +
                                  kept.string() + "\n");
    }
}

TEST_F(Progress, FileThatTheGameHasNeitherReadNorWrittenOnItsDiskIsPlayedOn) {
    TempFolder elsewhere;
    const fs::path stick = elsewhere.path / "stick" / "kids.txt";
    const fs::path kept = file.string() + ".unsaved";
    // As written on another system: a save at once would make it over in the game's own form.
    const std::string progress = "9=40\r\n1=50\r\n";
    const auto linkToTheStick = [&] {
        fs::create_directory(stick.parent_path());
        fs::create_symlink(stick, file);
    };
    struct Arrival {
        const char* what;
        std::function<void()> beforeStart;
        std::function<void(Store&)> whileRunning;
        fs::path arrived;
        std::string saidAtStart{};
        bool needsDisks = false;
    };
    const Arrival arrivals[] = {
        {"a stick put in late", [&] { fs::create_symlink(stick, file); },
         [&](Store&) {
             fs::create_directory(stick.parent_path());
             std::ofstream(stick) << progress;
         },
         stick},
        {"a backup copied in before the first save", [] {}, [&](Store&) { std::ofstream(file) << progress; }, file},
        {"a file that could not be read at the start",
         [&] {
             std::ofstream(file) << progress;
             fs::permissions(file, fs::perms::none);
         },
         [&](Store&) { fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write); }, file,
         "tolvane: cannot read " + file.string() + ": Permission denied\n"},
        {"another stick in place of the one that was read",
         [&] {
             linkToTheStick();
             putInADisk(stick.parent_path());
             std::ofstream(stick) << "9=0\n";
         },
         [&](Store&) {
             // The link's path stays the same through the change. Only the disk under it differs,
             // so a store that went by the path alone would take the new file for the one it had
             // read.
             pullOut(stick.parent_path());
             putInADisk(stick.parent_path());
             std::ofstream(stick) << progress;
         },
         stick, "", true},
        {"a stick in a folder that was there all along, which took a save", linkToTheStick,
         [&](Store& store) {
             // This save lands in the plain folder. The disk put in next covers that file, so what
             // is then at the path is not what the store wrote.
             store.flush();
             putInADisk(stick.parent_path());
             std::ofstream(stick) << progress;
             store.set("14", 5);
         },
         stick, "", true},
    };
    const bool mayUseDisks = mayPutInDisks();
    for (const Arrival& arrival : arrivals) {
        SCOPED_TRACE(arrival.what);
        if (arrival.needsDisks && !mayUseDisks) continue;
        for (const fs::path& inside : {folder.path, elsewhere.path}) emptyFolder(inside);
        // What is on a disk of the test's own is seen only here, so all is checked here.
        const auto playThenSave = [&] {
            if (arrival.needsDisks && !canPutInDisks()) _exit(2);
            arrival.beforeStart();
            actAsAPlayer();
            Store store(folder.path);
            store.set("14", 5);
            // The store starts with 0 under this key in each row, so 2 is what was played before
            // the file arrived.
            store.set("9", store.get("9") + 2);
            arrival.whileRunning(store);
            store.flush();
            // The save that finds the file takes over its numbers but leaves its bytes alone,
            // carriage returns included. Then 40 + 1 makes 41, and the next save writes the game's
            // own form, with the keys in order: 1=50, 9=41.
            const bool isLeftUntilTheNextSave = contentsOf(arrival.arrived) == progress;
            store.set("9", store.get("9") + 1);
            store.flush();
            _exit(isLeftUntilTheNextSave && contentsOf(arrival.arrived) == "1=50\n9=41\n" ? 0 : 1);
        };
        EXPECT_EXIT(playThenSave(), testing::ExitedWithCode(0),
                    "^" + arrival.saidAtStart + "tolvane: " + arrival.arrived.string() +
                        " can be read now; playing on from it, and keeping what was played before as " + kept.string() +
                        "\n$");
        // The keys are sorted as text, which puts 14 before 9.
        EXPECT_EQ(contentsOf(kept), "14=5\n9=2\n") << "and the file's own progress is played on, as it stands";
    }
}

TEST_F(Progress, WhatIsPutInTheWayWhileTheGameRunsIsSetAsideOnce) {
    TempFolder elsewhere;
    std::ofstream(file) << "1=7\n";
    WhatIsSaid said;
    Store store(folder.path);
    fs::remove(file);
    fs::create_symlink(elsewhere.path, file);
    for (const int level : {8, 9}) {
        store.set("1", level);
        store.flush();
    }
    EXPECT_EQ(contentsOf(file), "1=9\n");
    EXPECT_EQ(fs::read_symlink(file.string() + ".damaged"), elsewhere.path);
    EXPECT_TRUE(fs::is_empty(elsewhere.path));
    EXPECT_EQ(said.all(), "tolvane: " + file.string() + " is damaged; it is kept as " + file.string() + ".damaged\n");
}

} // namespace
} // namespace support
