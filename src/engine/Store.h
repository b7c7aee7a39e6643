#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/Action.h"
#include "engine/FolderLock.h"

namespace engine {

/// The player's progress: whole numbers by key, in a file of `key=value` lines. The file is replaced in one step, so
/// it always holds either the old progress or the new, and only one program at a time keeps it. Once it has started,
/// no failure ever stops the game.
class Store {
public:
    /// Reads what can be read of the folder's file. A damaged file, or anything else that stands at its name, is kept
    /// beside it. Throws FolderInUse if another program keeps its progress in the folder.
    explicit Store(const std::filesystem::path& folder);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store() { flush(); }

    /// 0 for a key that was never written.
    int get(const std::string& key) const;
    void set(const std::string& key, int value);
    /// Saves now, if anything has changed, in one write. A failure is reported and tried again later.
    void flush();
    /// Saves a write that no flush has followed, once it has waited long enough.
    void advance(Seconds time);

private:
    void holdFolder(const std::filesystem::path& folder);
    void load();
    bool readLine(std::string_view line);
    void keepOriginal();
    void save();

    std::filesystem::path file;
    /// Missing only when the folder could not be made or held; saving then says why, if it fails.
    std::optional<FolderLock> lock;
    std::map<std::string, int> values;
    /// Set while there is something to save.
    std::optional<Seconds> timeUntilSave;
    bool mustKeepOriginal = false;
    bool isFailing = false;
};

} // namespace engine
