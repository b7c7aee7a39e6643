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
    Descriptor(const fs::path& path, int flags) : number(checked(::open(path.c_str(), flags | O_CLOEXEC))) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }

    bool isPlainFile() const {
        struct stat found {};
        return ::fstat(number, &found) == 0 && S_ISREG(found.st_mode);
    }

    std::optional<std::string> readAll() const {
        std::string contents;
        char block[4096];
        for (ssize_t count; (count = ::read(number, block, sizeof block)) != 0;) {
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) contents.append(block, size_t(count));
        }
        return contents;
    }

    void setPermissions(mode_t mode) { checked(::fchmod(number, mode)); }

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

LinkEnd ending(const fs::path& path, Found found) {
    std::error_code unknown;
    const fs::path resolved = fs::weakly_canonical(path, unknown);
    return {unknown ? path : resolved, found, {}};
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

/// The permission bits of a plain file at the name, which a file that replaces it keeps.
std::optional<mode_t> permissionsOf(const fs::path& file) {
    struct stat found {};
    if (::lstat(file.c_str(), &found) != 0 || !S_ISREG(found.st_mode)) return std::nullopt;
    return found.st_mode & 0777;
}

/// A draft is always a new file. Whatever stands at a name already, be it a file, a folder or a link that someone
/// planted, is passed over: it is never written through, and it cannot stop the save.
class Draft {
public:
    explicit Draft(const fs::path& file) : permissions(permissionsOf(file)), out(openNew(file, path, permissions)) {}
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft() {
        if (!isPublished) ::unlink(path.c_str());
    }

    void write(std::string_view contents) {
        // Set exactly, as the mask of the program may have taken some away when it was made.
        if (permissions) out.setPermissions(*permissions);
        out.write(contents);
        out.syncAndClose();
    }

    void publishAs(const fs::path& file) {
        fs::rename(path, file);
        isPublished = true;
    }

private:
    static int openNew(const fs::path& file, fs::path& path, std::optional<mode_t> permissions) {
        for (int attempt = 1;; ++attempt) {
            path = file.string() + std::string(kDraftMark) + randomEnding();
            const int number = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                      permissions.value_or(kNewFileMode));
            if (number >= 0) return number;
            if (errno != EEXIST || attempt == kMostDraftNamesTried) throwLastError();
        }
    }

    fs::path path;
    std::optional<mode_t> permissions;
    Descriptor out;
    bool isPublished = false;
};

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
        if (hops == kMostLinksFollowed) return inTheWay;
        const fs::path next = fs::read_symlink(end, error);
        if (error) return {end, Found::unknown, error};
        end = end.parent_path() / next; // An absolute target replaces the whole path.
    }
}

std::optional<std::string> readPlainFile(const fs::path& file) {
    const int number = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (number < 0) return std::nullopt;
    const Descriptor in(number);
    if (!in.isPlainFile()) return std::nullopt;
    return in.readAll();
}

void replaceFile(const fs::path& file, std::string_view contents) {
    Draft draft(file);
    draft.write(contents);
    draft.publishAs(file);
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
