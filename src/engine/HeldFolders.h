#pragma once

#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "engine/SafeFile.h"

namespace engine {

/// Another copy of the game already holds the folder.
struct FolderInUse : std::runtime_error {
    explicit FolderInUse(const std::filesystem::path& folder)
        : std::runtime_error("the game is already running with its progress in " + folder.string()) {}
};

/// The folders that this copy of the game holds, so that no other copy keeps its progress in them. A folder is held
/// itself, not through a file in it, so that there is nothing to clear away or to trip over; and the system lets go
/// when the program ends, however it ends, so a copy that was killed stops no other.
class HeldFolders {
public:
    /// Holds the open folder too, unless it is held already; false if it was. Throws FolderInUse where another copy
    /// holds it, and a std::system_error where it cannot be held.
    bool take(const Descriptor& folder, const std::filesystem::path& path);
    /// Lets go of every held folder that is none of these.
    void letGoOfAllBut(std::initializer_list<const Descriptor*> folders);

private:
    struct Held {
        FileId id;
        Descriptor folder;
    };
    std::vector<Held> held;
};

} // namespace engine
