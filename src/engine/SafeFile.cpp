#include "engine/SafeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// What the system allows before it gives up on a chain of links.
constexpr int kMostLinksFollowed = 40;
/// A draft is the file's name, this mark and a random ending.
constexpr std::string_view kDraftMark = ".new";
constexpr int kMostDraftNamesTried = 100;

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

/// Where a write to the file lands: the end of its chain of links, which need not exist yet. People who keep their
/// progress elsewhere link it in, and expect the link to stay.
fs::path endOfLinks(fs::path file) {
    for (int hops = 0; fs::is_symlink(file); ++hops) {
        if (hops == kMostLinksFollowed) throw std::system_error(ELOOP, std::generic_category());
        file = file.parent_path() / fs::read_symlink(file); // An absolute target replaces the whole path.
    }
    return file;
}

std::string randomEnding() {
    static std::mt19937 generator{std::random_device()()};
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string ending = "-";
    for (int i = 0; i < 6; ++i) ending += kLetters[generator() % kLetters.size()];
    return ending;
}

/// A draft is always a new file. Whatever stands at a name already, be it a file, a folder or a link that someone
/// planted, is passed over: it is never written through, and it cannot stop the save.
class Draft {
public:
    explicit Draft(const fs::path& file) : out(openNew(file, path)) {}
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft() {
        if (!isPublished) ::unlink(path.c_str());
    }

    void write(std::string_view contents) {
        out.write(contents);
        out.syncAndClose();
    }

    void publishAs(const fs::path& file) {
        fs::rename(path, file);
        isPublished = true;
    }

private:
    static int openNew(const fs::path& file, fs::path& path) {
        for (int attempt = 1;; ++attempt) {
            path = file.string() + std::string(kDraftMark) + randomEnding();
            const int number = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (number >= 0) return number;
            if (errno != EEXIST || attempt == kMostDraftNamesTried) throwLastError();
        }
    }

    fs::path path;
    Descriptor out;
    bool isPublished = false;
};

} // namespace

void replaceFile(const fs::path& file, std::string_view contents) {
    fs::create_directories(fs::absolute(file).parent_path());
    const fs::path target = fs::absolute(endOfLinks(file));

    Draft draft(target);
    draft.write(contents);
    draft.publishAs(target);
    Descriptor(target.parent_path(), O_RDONLY | O_DIRECTORY).syncAndClose();
}

void removeDrafts(const fs::path& file) {
    try {
        const fs::path target = fs::absolute(endOfLinks(file));
        const std::string draftName = target.filename().string() + std::string(kDraftMark);
        std::error_code unknown;
        for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path(), unknown)) {
            // A folder is nobody's draft, but it is not in the way either.
            const bool isDraft = entry.path().filename().string().starts_with(draftName);
            if (isDraft && !fs::is_directory(entry.symlink_status(unknown))) fs::remove(entry.path(), unknown);
        }
    } catch (const std::exception&) {
        // Left-over drafts take room but do no harm.
    }
}

} // namespace engine
