#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/Action.h"
#include "engine/HeldFolders.h"
#include "engine/SafeFile.h"

namespace engine {

/// The player's progress: whole numbers by key, in a file of `key=value` lines. The file is replaced in one step, so it
/// always holds either the old progress or the new, and only one copy of the game at a time keeps it, wherever its
/// folders can be reached and held as it starts. A file that the store did not read or write is kept beside
/// progress.ini before it is replaced, as is what was played where the last save cannot land, though a write landing
/// between a save's read and its rename is lost. Once started, no failure ever stops the game.
class Store {
public:
    /// Reads what can be read of the folder's file. Throws FolderInUse if another copy of the game keeps its progress
    /// in the folder, or in the folder where the file's links end.
    explicit Store(const std::filesystem::path& folder);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    /// Saves, or keeps what was played beside progress.ini where the save cannot land.
    ~Store();

    /// 0 for a key that was never written.
    int get(const std::string& key) const;
    void set(const std::string& key, int value);
    /// Saves now, if anything has changed, in one write. A failure is said once for each reason, and tried again later.
    void flush();
    /// Saves a write that no flush has followed, once it has waited long enough.
    void advance(Seconds time);

private:
    Destination findTheProgress();
    void hold(const Descriptor& folder, const std::filesystem::path& path);
    void load(const Destination& there);
    void playOnFrom(const Destination& there);
    bool readLine(std::string_view line);
    void save();
    void keepWhatTheSaveWouldLose(const Destination& there);
    std::string contents() const;

    std::filesystem::path folder;
    std::filesystem::path file;
    HeldFolders held;
    std::map<std::string, int> values;
    /// Set while there is something to save.
    std::optional<Seconds> timeUntilSave;
    /// The damaged file that was read, until a copy of it is kept.
    std::optional<PlainFile> damagedOriginal;
    /// What this run last read or wrote. A file that holds anything else is kept before it is replaced.
    std::optional<std::string> ownContents;
    /// The disk where this run last read or wrote the file, while every look that can tell finds the file's folder on
    /// it. A file elsewhere that holds anything but ownContents turns up.
    std::optional<dev_t> diskInUse;
    /// Why the last save failed; the same reason again is not said. Empty while saves land.
    std::string lastFailure;
    /// Each folder that cannot be held, with its reason, is said once.
    std::set<std::string> unheldSaid;
};

} // namespace engine
