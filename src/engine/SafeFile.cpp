#include "engine/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <random>

#include "engine/Platform.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Found = Destination::Found;

/// What the system allows before it gives up on a chain of links.
constexpr int kMostLinksFollowed = 40;
/// Folders on the way are only looked through, which needs no right to read them.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY;
/// A draft's name is hidden and bears the game's name, so that nobody takes it for a file of their own: this mark and
/// a random ending of these letters.
constexpr std::string_view kDraftMark = ".tolvane-draft-";
constexpr std::string_view kDraftLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kDraftEndingLength = 8;
constexpr mode_t kNewFileMode = 0644;

[[noreturn]] void throwLastError() {
    throw std::system_error(errno, std::generic_category());
}

/// Where the name is absolute, the folder is not used.
Descriptor openAt(const Descriptor& folder, const fs::path& name, int flags, mode_t mode = 0) {
    return Descriptor(::openat(folder.get(), name.c_str(), flags | O_CLOEXEC, mode));
}

std::string numbered(const std::string& name, int number) {
    return number == 1 ? name : name + std::to_string(number);
}

std::string draftName() {
    static std::mt19937 generator{freshSeed()};
    std::string name(kDraftMark);
    for (size_t i = 0; i < kDraftEndingLength; ++i) name += kDraftLetters[generator() % kDraftLetters.size()];
    return name;
}

bool isDraft(std::string_view name) {
    const auto isDraftLetter = [](char c) { return kDraftLetters.find(c) != std::string_view::npos; };
    return name.starts_with(kDraftMark) && name.size() == kDraftMark.size() + kDraftEndingLength &&
           std::ranges::all_of(name.substr(kDraftMark.size()), isDraftLetter);
}

/// Makes a file where nothing stood and writes it whole, or takes it away again and throws a std::system_error. It
/// takes the first free name of the row: one taken by anything at all is passed over, so nothing planted there is
/// written through or stops the write. Made with the permissions of `like`, the file that it copies or replaces, it is
/// never more open than that, even where they cannot be set exactly later.
template <class NameFor>
std::string writeNewFile(const Descriptor& folder, std::string_view contents, const std::optional<PlainFile>& like,
                         NameFor nameFor) {
    Descriptor out;
    std::string name;
    for (int attempt = 1; !out; ++attempt) {
        name = nameFor(attempt);
        out = openAt(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, like ? like->permissions : kNewFileMode);
        if (!out && errno != EEXIST) throwLastError();
    }
    try {
        if (like) {
            // Only root can give a file away; anyone else keeps the file as their own, as they would a new one.
            if (::fchown(out.get(), like->owner, like->group) != 0) (void)::fchown(out.get(), uid_t(-1), like->group);
            // Set exactly, since the program's mask may have taken some permissions away when the file was made. A
            // file system that keeps no permissions may refuse, and that need not stop the save.
            (void)::fchmod(out.get(), like->permissions);
        }
        while (!contents.empty()) {
            const ssize_t count = ::write(out.get(), contents.data(), contents.size());
            if (count < 0 && errno != EINTR) throwLastError();
            if (count > 0) contents.remove_prefix(size_t(count));
        }
        if (::fsync(out.get()) != 0) throwLastError();
    } catch (...) {
        removeUnlessFolder(folder, name);
        throw;
    }
    return name;
}

/// What could not be looked at or read now, as errno says: nothing is known of it, but for a plain file that only
/// could not be opened or read. Its folder is known all the same.
Found outOfReach(Destination& there, Found found = Found::nothing) {
    there.error = {errno, std::generic_category()};
    return found;
}

/// Reads the plain file that the look found, opened once, without following a link and without waiting, so that
/// nothing swapped in since can hang the reader or answer without end.
Found readPlainFile(Destination& there, size_t mostBytes) {
    const Descriptor in =
        openAt(there.endFolder, there.endPath.filename(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY);
    struct stat found {};
    if (!in) return errno == ENOENT ? Found::nothing : outOfReach(there, Found::plainFile);
    if (::fstat(in.get(), &found) != 0) return outOfReach(there, Found::plainFile);
    if (!S_ISREG(found.st_mode)) return Found::other;
    std::string contents;
    char block[4096];
    for (ssize_t count; (count = ::read(in.get(), block, sizeof block)) != 0;) {
        if (count < 0 && errno != EINTR) return outOfReach(there, Found::plainFile);
        if (count > 0) contents.append(block, size_t(count));
        if (contents.size() > mostBytes) return Found::other;
    }
    there.file = PlainFile{std::move(contents), found.st_mode & 0777, found.st_uid, found.st_gid};
    return Found::plainFile;
}

/// Follows the chain of links from the end that `there` has reached so far, moves that end along, and tells what
/// stands there from the look at its name.
Found followFrom(Destination& there, size_t mostBytes) {
    for (int links = 0;; ++links) {
        const fs::path name = there.endPath.filename();
        struct stat found {};
        if (::fstatat(there.endFolder.get(), name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
            // Only a name that is certainly not there is no file yet: on a network folder a look can fail while a
            // write still lands, on what could not be seen. No file system here fails that way, so this is not tested.
            return errno == ENOENT ? Found::nothing : outOfReach(there);
        }
        if (S_ISREG(found.st_mode)) return readPlainFile(there, mostBytes);
        // Anything else is never opened: a program waiting to write into a pipe would be let go, and lose its words.
        if (!S_ISLNK(found.st_mode)) return Found::other;
        char link[PATH_MAX];
        const ssize_t size = ::readlinkat(there.endFolder.get(), name.c_str(), link, sizeof link);
        if (size < 0) return outOfReach(there);
        const fs::path target(link, link + size);
        if (links == kMostLinksFollowed || target.filename().empty()) return Found::other;
        if (target.has_parent_path()) {
            // The system takes each step of the way, so a `..` behind a missing folder leads nowhere, as it should.
            Descriptor next = openAt(there.endFolder, target.parent_path(), kFolderFlags);
            if (!next) return errno == ELOOP ? Found::other : outOfReach(there);
            there.endFolder = std::move(next);
        }
        there.endPath = there.endPath.parent_path() / target; // An absolute target replaces the whole path.
    }
}

} // namespace

Descriptor::~Descriptor() {
    if (number >= 0) ::close(number);
}

FileId idOf(const Descriptor& open) {
    struct stat found {};
    if (!open || ::fstat(open.get(), &found) != 0) return {};
    return {found.st_dev, found.st_ino};
}

Destination followLinks(const fs::path& folder, const std::string& name, size_t mostBytes) {
    Destination there;
    there.endPath = folder / name;
    there.startFolder = Descriptor(::open(folder.c_str(), kFolderFlags | O_CLOEXEC));
    // The folder's own look at itself fails where it may not be looked through, which names the reason.
    if (there.startFolder) there.endFolder = openAt(there.startFolder, ".", kFolderFlags);
    there.found = there.endFolder ? followFrom(there, mostBytes) : outOfReach(there);
    if (there.found == Found::other || (there.error && there.found == Found::nothing)) there.endFolder = {};
    return there;
}

std::string keepCopy(const Descriptor& folder, const std::string& name, std::string_view contents,
                     const std::optional<PlainFile>& like) {
    return writeNewFile(folder, contents, like, [&](int attempt) { return numbered(name, attempt); });
}

std::string moveAside(const Descriptor& folder, const std::string& name, const std::string& to) {
    for (int attempt = 1;; ++attempt) {
        const std::string free = numbered(to, attempt);
        if (::faccessat(folder.get(), free.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) == 0) continue;
        if (::renameat(folder.get(), name.c_str(), folder.get(), free.c_str()) != 0) throwLastError();
        return free;
    }
}

void replaceFile(const Descriptor& folder, const std::string& name, std::string_view contents,
                 const std::optional<PlainFile>& old) {
    const std::string draft = writeNewFile(folder, contents, old, [](int) { return draftName(); });
    if (::renameat(folder.get(), draft.c_str(), folder.get(), name.c_str()) != 0) {
        const std::system_error failure(errno, std::generic_category());
        removeUnlessFolder(folder, draft);
        throw failure;
    }
    // Now the file is saved. A folder that cannot be synced only leaves it less sure to outlast a power cut.
    if (const Descriptor readable = openAt(folder, ".", O_RDONLY | O_DIRECTORY)) ::fsync(readable.get());
}

void removeUnlessFolder(const Descriptor& folder, const std::string& name) {
    ::unlinkat(folder.get(), name.c_str(), 0); // Without AT_REMOVEDIR, the system leaves a folder.
}

void clearDrafts(const Descriptor& folder) {
    // A descriptor of its own, since the listing moves through the folder and closes it at the end.
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(
        ::fdopendir(::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)), ::closedir);
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing.get())) {
        if (isDraft(entry->d_name)) removeUnlessFolder(folder, entry->d_name);
    }
}

} // namespace engine
