#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/Action.h"
#include "engine/FolderLock.h"
#include "engine/SafeFile.h"

namespace engine {

/// The player's progress: whole numbers by key, in a file of `key=value` lines. The file is replaced in one step, so
/// it always holds either the old progress or the new, and only one program at a time keeps it. Once it has started,
/// no failure ever stops the game.
class Store {
public:
    /// Reads what can be read of the folder's file. A damaged file, or anything else that stands at its name, is kept
    /// beside it. Throws FolderInUse if another program keeps its progress in the folder, or in the folder that the
    /// file's links lead to.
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
    LinkEnd holdWhereTheProgressLives();
    void hold(std::optional<FolderLock>& lock, const std::filesystem::path& where);
    bool isHeld(const std::filesystem::path& where) const;
    void removeDrafts(const LinkEnd& end) const;
    void load(const LinkEnd& end);
    bool readLine(std::string_view line);
    void keepOriginal(const LinkEnd& end);
    void save();

    std::filesystem::path folder;
    std::filesystem::path file;
    /// The folder that was asked for, and the one where the file really lives, if that is another: the end of its
    /// links, or the folder made again after the first was deleted. Either is missing while it cannot be held.
    std::optional<FolderLock> folderLock;
    std::optional<FolderLock> fileFolderLock;
    std::map<std::string, int> values;
    /// Set while there is something to save.
    std::optional<Seconds> timeUntilSave;
    bool mustKeepOriginal = false;
    bool isFailing = false;
    bool hasSaidFolderIsUnheld = false;
};

} // namespace engine
