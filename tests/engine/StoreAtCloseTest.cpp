/*
 * Makes the last save before closing fail in several ways, and checks what the store prints and
 * which files it leaves. Each row of a table sets up the folders, plays, and states the expected
 * output and files. The play happens in a child process, which closes the store and exits, and the
 * parent then looks at the disk. The rows run in order, and the second builds on the files of the
 * first.
 */
#include "engine/StoreFixture.h"

// What is kept of a run where its last save cannot land before the game is closed.
namespace support {
namespace {

TEST_F(Progress, WhatWasPlayedIsKeptBesideTheFileWhereTheLastSaveCannotLand) {
    TempFolder elsewhere;
    const fs::path stick = elsewhere.path / "stick";
    const fs::path pulled = elsewhere.path / "pulled";
    const std::string cannotSave = "tolvane: cannot save " + file.string() + ": ";
    const std::string unsaved = file.string() + ".unsaved";
    const std::string cannotRead = "tolvane: cannot read " + file.string() + ": Permission denied\n";
    const std::string kept = "tolvane: what was played could not be saved; it is kept as ";
    const fs::path shared = elsewhere.path / "family";
    const fs::path onTheStick = stick / "Tolvane";
    // One row of the table. Without `beforeStart` the folders stay as the row before left them.
    // `said` is all that the child may print, `left` is what the main folder must then hold, and
    // an empty `dataFolder` means that main folder.
    struct Loss {
        const char* what;
        std::function<void()> beforeStart;
        std::function<void(Store&)> play;
        std::string said;
        std::map<std::string, std::string> left;
        fs::path dataFolder{};
        /// Only root can make another account's files.
        bool isRootsOnly = false;
    };
    // The flush makes the save fail, and be reported, during play. Closing the store then only has
    // to keep the progress elsewhere.
    const auto playTo = [](int level) {
        return [level](Store& store) {
            store.set("9", level);
            store.flush();
        };
    };
    // As a parent may leave it with `sudo cp`.
    const auto anotherAccountsFile = [this] {
        std::ofstream(file) << "9=30\n";
        // Only the owner may read or write, and the next line gives the file to another account,
        // so the player can do neither.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
    };
    const Loss losses[] = {
        {"a file that the player can never read",
         anotherAccountsFile,
         playTo(1),
         cannotRead + cannotSave + "Permission denied\n" + kept + unsaved + "\n",
         {{"progress.ini", "9=30\n"}, {"progress.ini.unsaved", "9=1\n"}},
         {},
         true},
        {"the same in the next run",
         nullptr,
         playTo(2),
         cannotRead + cannotSave + "Permission denied\n" + kept + unsaved + "2\n",
         {{"progress.ini", "9=30\n"}, {"progress.ini.unsaved", "9=1\n"}, {"progress.ini.unsaved2", "9=2\n"}},
         {},
         true},
        {"a data folder that cannot be written either",
         [this] {
             std::ofstream(file) << "9=3\n";
             // Without write permission the file can still be read, but nothing can be created
             // beside it, so the copy fails as well.
             fs::permissions(folder.path, fs::perms::owner_read | fs::perms::owner_exec);
         },
         playTo(4),
         cannotSave + "Permission denied\ntolvane: what was played could not be saved, nor kept in " +
             folder.path.string() + ": Permission denied\n",
         {{"progress.ini", "9=3\n"}}},
        {"a file of another account's in a shared folder with the sticky bit",
         [&] {
             fs::create_directory(shared);
             std::ofstream(shared / "kids.txt") << "9=3\n";
             for (const fs::path& theirs : {shared, shared / "kids.txt"})
                 ASSERT_EQ(chown(theirs.c_str(), 65534, 65534), 0);
             // Anyone may write to the file itself, but the sticky bit on the folder lets only the
             // owner of the file or of the folder replace it. That is why the save is refused with
             // "Operation not permitted".
             fs::permissions(shared / "kids.txt", fs::perms(0666));
             fs::permissions(shared, fs::perms(01777));
             // The store's own path is a link into the shared folder. The unsaved copy is expected
             // beside the link, not beside its target.
             fs::create_symlink(shared / "kids.txt", file);
         },
         playTo(4),
         cannotSave + "Operation not permitted\n" + kept + unsaved + "\n",
         {{"progress.ini.unsaved", "9=4\n"}},
         {},
         true},
        {"a data folder on a stick pulled out before the game is closed",
         [&] { fs::create_directories(onTheStick); },
         [&](Store& store) {
             store.set("9", 1);
             store.flush();
             fs::rename(stick, pulled);
             // Keeps the store from simply making the missing folders again. It has to follow the
             // rename, which needs write permission here.
             fs::permissions(elsewhere.path, fs::perms::owner_read | fs::perms::owner_exec);
             // Not flushed, so this value is still unsaved when the store closes.
             store.set("9", 2);
         },
         "tolvane: cannot save " + (onTheStick / "progress.ini").string() +
             ": No such file or directory\ntolvane: what was played could not be saved, nor kept in " +
             onTheStick.string() + ": No such file or directory\n",
         {},
         onTheStick},
        {"a stick pulled out, put back, and pulled out again before the game is closed",
         [&] {
             fs::create_directory(stick);
             std::ofstream(stick / "kids.txt") << "9=4\n";
             fs::create_symlink(stick / "kids.txt", file);
         },
         [&](Store& store) {
             // The first flush fails with 5, the second lands it once the stick is back, and the
             // third fails with 6. Both failures are reported, and only 6 is left to be kept.
             store.set("9", 5);
             fs::rename(stick, pulled);
             store.flush();
             fs::rename(pulled, stick);
             store.flush();
             store.set("9", 6);
             fs::rename(stick, pulled);
             store.flush();
         },
         cannotSave + "No such file or directory\n" + cannotSave + "No such file or directory\n" + kept + unsaved +
             "\n",
         {{"progress.ini.unsaved", "9=6\n"}}},
    };
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.what);
        // Both rows for root are skipped together, so the second never runs without the files of
        // the first.
        if (loss.isRootsOnly && geteuid() != 0) continue;
        if (loss.beforeStart) {
            for (const fs::path& inside : {folder.path, elsewhere.path}) emptyFolder(inside);
            loss.beforeStart();
        }
        const auto playThenClose = [&] {
            actAsAPlayer();
            {
                // The inner scope closes the store, and with it comes the last attempt to save.
                // `_exit` runs no destructors, so without the scope that attempt would never be
                // made.
                Store store(loss.dataFolder.empty() ? folder.path : loss.dataFolder);
                loss.play(store);
            }
            _exit(0);
        };
        // The anchors make the pattern cover the whole output, so an extra or repeated message
        // fails the row.
        EXPECT_EXIT(playThenClose(), testing::ExitedWithCode(0), "^" + loss.said + "$");
        EXPECT_EQ(filesIn(folder.path), loss.left);
        // A failed save must not leave its draft behind in a folder that others use.
        EXPECT_THAT(draftsIn(shared), IsEmpty());
        // Some rows take away write permission, which would stop the next row from emptying the
        // folders.
        for (const fs::path& inside : {folder.path, elsewhere.path}) fs::permissions(inside, fs::perms::owner_all);
    }
    // The last row leaves the stick pulled out, so its file is found under the other name. It
    // holds 5, saved through the link, and not the 6 that came too late.
    EXPECT_EQ(contentsOf(pulled / "kids.txt"), "9=5\n") << "the save landed while the stick was in";
}

} // namespace
} // namespace support
