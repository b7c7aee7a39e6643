#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

/// Another program already holds the folder.
struct FolderInUse : std::runtime_error {
    explicit FolderInUse(const std::filesystem::path& folder)
        : std::runtime_error("the game is already running with its progress in " + folder.string()) {}
};

/// Keeps a folder to one program for as long as it lives. The system lets go when the program ends, however it ends,
/// so a program that was killed leaves nothing behind that would stop the next.
class FolderLock {
public:
    /// Throws FolderInUse if another program holds the folder, and a std::system_error if it cannot be opened or held.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Whether the folder at that path is the one that is held. It is not once the held one was deleted or moved away,
    /// and another may have been made in its place.
    bool isAt(const std::filesystem::path& folder) const;

private:
    int number;
};

} // namespace engine
