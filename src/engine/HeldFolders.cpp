/*
 * Keeps a lock on each folder in use, listed by file id; `take` adds to the list and
 * `letGoOfAllBut` thins it out.
 */
#include "engine/HeldFolders.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>

namespace engine {

bool HeldFolders::take(const Descriptor& folder, const std::filesystem::path& path) {
    const FileId id = idOf(folder);
    // This must come first: flock through a newly opened descriptor would clash with our own lock
    // and look like another copy.
    if (std::ranges::find(held, id, &Held::id) != held.end()) return false;
    Descriptor readable(::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (readable && ::flock(readable.get(), LOCK_EX | LOCK_NB) == 0) {
        held.push_back({id, std::move(readable)});
        return true;
    }
    if (errno == EWOULDBLOCK) throw FolderInUse(path);
    throw std::system_error(errno, std::generic_category());
}

void HeldFolders::letGoOfAllBut(std::initializer_list<const Descriptor*> folders) {
    std::erase_if(held, [&](const Held& one) {
        return std::ranges::none_of(folders,
                                    [&](const Descriptor* folder) { return *folder && idOf(*folder) == one.id; });
    });
}

} // namespace engine
