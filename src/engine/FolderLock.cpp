#include "engine/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

// The folder itself is held, not a file in it, so that there is nothing to clear away or to trip over.
FolderLock::FolderLock(const std::filesystem::path& folder)
    : number(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (number < 0) throw std::system_error(errno, std::generic_category());
    if (::flock(number, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    ::close(number);
    if (error == EWOULDBLOCK) throw FolderInUse(folder);
    throw std::system_error(error, std::generic_category());
}

FolderLock::~FolderLock() {
    ::close(number);
}

bool FolderLock::isAt(const std::filesystem::path& folder) const {
    struct stat held {};
    struct stat there {};
    return ::fstat(number, &held) == 0 && ::stat(folder.c_str(), &there) == 0 && held.st_dev == there.st_dev &&
           held.st_ino == there.st_ino;
}

} // namespace engine
