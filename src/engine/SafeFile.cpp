#include "engine/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <random>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Found = LinkEnd::Found;

/// What the system allows before it gives up on a chain of links.
constexpr int kMostLinksFollowed = 40;
/// A draft is the file's name, this mark and a random ending of these letters.
constexpr std::string_view kDraftMark = ".new-";
constexpr std::string_view kDraftLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kDraftEndingLength = 6;
constexpr int kMostDraftNamesTried = 100;
constexpr mode_t kNewFileMode = 0644;

/// The permission bits and owner of a plain file, which a file that replaces it, or a copy of it, keeps.
struct Ownership {
    mode_t permissions;
    uid_t owner;
    gid_t group;
};

Ownership ownershipFrom(const struct stat& found) {
    return {found.st_mode & 0777, found.st_uid, found.st_gid};
}

[[noreturn]] void throwLastError() {
    throw std::system_error(errno, std::generic_category());
}

template <class Result>
Result checked(Result result) {
    if (result < 0) throwLastError();
    return result;
}

/// An open file or folder on which every call is checked.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const fs::path& path, int flags, mode_t mode)
        : number(checked(::open(path.c_str(), flags | O_CLOEXEC, mode))) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }

    /// Nothing unless this is a plain file of at most that size.
    std::optional<Ownership> plainFileOfAtMost(size_t mostBytes) const {
        struct stat found {};
        const bool isPlain = ::fstat(number, &found) == 0 && S_ISREG(found.st_mode);
        if (!isPlain || size_t(found.st_size) > mostBytes) return std::nullopt;
        return ownershipFrom(found);
    }

    std::optional<std::string> readAtMost(size_t mostBytes) const {
        std::string contents;
        char block[4096];
        for (ssize_t count; (count = ::read(number, block, sizeof block)) != 0;) {
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) contents.append(block, size_t(count));
            if (contents.size() > mostBytes) return std::nullopt;
        }
        return contents;
    }

    void takeOn(const Ownership& ownership) {
        // Only root can give a file away; anyone else keeps the file as their own, as they would a new one.
        if (::fchown(number, ownership.owner, ownership.group) != 0) (void)::fchown(number, uid_t(-1), ownership.group);
        checked(::fchmod(number, ownership.permissions));
    }

    void write(std::string_view bytes) {
        while (!bytes.empty()) bytes.remove_prefix(size_t(checked(::write(number, bytes.data(), bytes.size()))));
    }

    void syncAndClose() {
        checked(::fsync(number));
        checked(::close(std::exchange(number, -1)));
    }

private:
    int number;
};

bool isFileName(const fs::path& path) {
    const fs::path name = path.filename();
    return !name.empty() && name != "." && name != "..";
}

/// The end as the system reaches it: in its folder with every link resolved, where that folder is there. Where it is
/// not, the path stays as it is, since tidying away a `..` behind a missing folder would lead where the system never
/// goes.
LinkEnd ending(const fs::path& path, Found found) {
    std::error_code missing;
    const fs::path folder = fs::canonical(path.parent_path(), missing);
    return {missing ? path : folder / path.filename(), found, {}};
}

unsigned seed() {
    try {
        return std::random_device()();
    } catch (const std::exception&) {
        // The names need not be hard to guess, since a name that is taken is passed over; they should only seldom meet.
        return unsigned(std::chrono::steady_clock::now().time_since_epoch().count()) ^ unsigned(::getpid());
    }
}

std::string randomEnding() {
    static std::mt19937 generator{seed()};
    std::string ending;
    for (size_t i = 0; i < kDraftEndingLength; ++i) ending += kDraftLetters[generator() % kDraftLetters.size()];
    return ending;
}

bool isDraftOf(std::string_view name, std::string_view fileName) {
    if (!name.starts_with(fileName) || !name.substr(fileName.size()).starts_with(kDraftMark)) return false;
    const std::string_view ending = name.substr(fileName.size() + kDraftMark.size());
    return ending.size() == kDraftEndingLength &&
           std::ranges::all_of(ending, [](char c) { return kDraftLetters.find(c) != std::string_view::npos; });
}

/// Nothing where no plain file stands at the name itself.
std::optional<Ownership> ownershipOf(const fs::path& file) {
    struct stat found {};
    if (::lstat(file.c_str(), &found) != 0 || !S_ISREG(found.st_mode)) return std::nullopt;
    return ownershipFrom(found);
}

/// A file made where nothing stood. Whatever stands at the name already, be it a file, a folder or a link that someone
/// planted, is never written through. Unless it is kept, the file is taken away again.
class NewFile {
public:
    /// Throws a std::system_error, with `file_exists` where something stands at the name.
    NewFile(const fs::path& path, const std::optional<Ownership>& like)
        : path(path), like(like), out(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, kNewFileMode) {}
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile() {
        if (!isKept) ::unlink(path.c_str());
    }

    void write(std::string_view contents) {
        // Set exactly, since the program's mask may have taken some permissions away when the file was made.
        if (like) out.takeOn(*like);
        out.write(contents);
        out.syncAndClose();
    }

    void keep() { isKept = true; }

    void renameTo(const fs::path& file) {
        fs::rename(path, file);
        keep();
    }

private:
    fs::path path;
    std::optional<Ownership> like;
    Descriptor out;
    bool isKept = false;
};

/// A draft takes a name of its own beside the file: one that is taken, by anything at all, is passed over, so that
/// nothing planted there can stop the save.
NewFile& makeDraft(std::optional<NewFile>& draft, const fs::path& file, const std::optional<Ownership>& like) {
    for (int attempt = 1; !draft; ++attempt) {
        try {
            draft.emplace(file.string() + std::string(kDraftMark) + randomEnding(), like);
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::file_exists || attempt == kMostDraftNamesTried) throw;
        }
    }
    return *draft;
}

/// A plain file's contents, and the permissions and owner of the very file that they were read from.
struct PlainFile {
    std::string contents;
    Ownership ownership;
};

/// The end of a chain of links is opened as it stands: a link swapped in there is not followed.
std::optional<PlainFile> readPlain(const fs::path& file, size_t mostBytes) {
    const int number = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (number < 0) return std::nullopt;
    const Descriptor in(number);
    const std::optional<Ownership> ownership = in.plainFileOfAtMost(mostBytes);
    std::optional<std::string> contents = ownership ? in.readAtMost(mostBytes) : std::nullopt;
    if (!contents) return std::nullopt;
    return PlainFile{std::move(*contents), *ownership};
}

/// A link is followed only where it belongs to this user or to root, as the system itself does in shared folders. One
/// that somebody else put there must not lead this program to replace a file that only this user may write.
bool isTrusted(const fs::path& link) {
    struct stat found {};
    return ::lstat(link.c_str(), &found) == 0 && (found.st_uid == ::geteuid() || found.st_uid == 0);
}

/// Once the file has been renamed into place it is saved. A folder that cannot be opened or synced only leaves it less
/// sure to outlast a power cut.
void syncFolder(const fs::path& folder) {
    const int number = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (number < 0) return;
    ::fsync(number);
    ::close(number);
}

} // namespace

LinkEnd followLinks(const fs::path& name) {
    std::error_code error;
    const fs::path start = fs::absolute(name, error);
    if (error) return {name, Found::unknown, error};
    const LinkEnd inTheWay{start, Found::other, {}};

    fs::path end = start;
    for (int hops = 0;; ++hops) {
        const fs::file_status status = fs::symlink_status(end, error);
        if (status.type() == fs::file_type::not_found) return isFileName(end) ? ending(end, Found::nothing) : inTheWay;
        if (error == std::errc::too_many_symbolic_link_levels) return inTheWay;
        if (error) return {end, Found::unknown, error};
        if (!fs::is_symlink(status))
            return isFileName(end) && fs::is_regular_file(status) ? ending(end, Found::plainFile) : inTheWay;
        if (hops == kMostLinksFollowed || !isTrusted(end)) return inTheWay;
        const fs::path next = fs::read_symlink(end, error);
        if (error) return {end, Found::unknown, error};
        end = end.parent_path() / next; // An absolute target replaces the whole path.
    }
}

std::optional<std::string> readPlainFile(const fs::path& file, size_t mostBytes) {
    std::optional<PlainFile> found = readPlain(file, mostBytes);
    return found ? std::optional(std::move(found->contents)) : std::nullopt;
}

bool copyPlainFile(const fs::path& from, const fs::path& to, size_t mostBytes) {
    const std::optional<PlainFile> original = readPlain(from, mostBytes);
    if (!original) return false;
    NewFile copy(to, original->ownership);
    copy.write(original->contents);
    copy.keep();
    return true;
}

void replaceFile(const fs::path& file, std::string_view contents) {
    std::optional<NewFile> draft;
    makeDraft(draft, file, ownershipOf(file)).write(contents);
    draft->renameTo(file);
    syncFolder(file.parent_path());
}

void removeDrafts(const fs::path& file) {
    try {
        const std::string fileName = file.filename().string();
        std::error_code unknown;
        for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), unknown)) {
            // A folder is nobody's draft, but it is not in the way either.
            const bool isDraft = isDraftOf(entry.path().filename().string(), fileName);
            if (isDraft && !fs::is_directory(entry.symlink_status(unknown))) fs::remove(entry.path(), unknown);
        }
    } catch (const std::exception&) {
        // Left-over drafts take room but do no harm.
    }
}

} // namespace engine
