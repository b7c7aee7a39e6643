#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace engine {

/// An open file or folder, or -1 where the system gave none; closed when this goes. Names in a folder are reached
/// through its descriptor, so that each step of the way to it is taken once, by the system.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    ~Descriptor();

    explicit operator bool() const { return number >= 0; }
    int get() const { return number; }

private:
    int number = -1;
};

/// How the system tells files and folders apart, whatever names lead to them.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};
FileId idOf(const Descriptor& open);

/// A plain file as it was read, with the permissions and owner of the very file that the bytes came from.
struct PlainFile {
    std::string contents;
    mode_t permissions = 0;
    uid_t owner = 0;
    gid_t group = 0;
};

/// Where a write to a name lands: at the end of the chain of links that starts there, followed as the system follows
/// it. People who keep their progress elsewhere link it in, and expect the link to stay.
struct Destination {
    /// Other is certainly no progress file: a folder, a pipe, a socket, a device, links without end, a link that ends
    /// in a slash, or too large.
    enum class Found { nothing, plainFile, other };

    Found found = Found::nothing;
    std::optional<PlainFile> file;
    /// Why the way or the file could not be looked at or read now, if so. Where a plain file was found all the same,
    /// only the file could not be opened or read; otherwise nothing is known of what is there.
    std::error_code error;
    /// The folder of the name itself, closed where it cannot be reached; and the one where the file lives or will live,
    /// closed where that is not known or something is in the way.
    Descriptor startFolder;
    Descriptor endFolder;
    /// The file's path as the links spell it.
    std::filesystem::path endPath;
};

/// Never throws for what it finds. A plain file at the end is read whole, if it is at most `mostBytes` long; anything
/// else at the end is never opened.
Destination followLinks(const std::filesystem::path& folder, const std::string& name, size_t mostBytes);

/// Writes the contents to a new file under the first free name of `name`, `name2`, `name3`… in the folder, with the
/// permissions of `like`, and its owner where the system lets the game give a file away, or as any new file where there
/// is none; and returns the name that it took. Nothing that stands at a name is written through. Throws a
/// std::system_error, and takes the new file away again, where it cannot be written whole.
std::string keepCopy(const Descriptor& folder, const std::string& name, std::string_view contents,
                     const std::optional<PlainFile>& like);

/// Renames what stands at the name to the first free name of `to`, `to2`…, and returns the name that it took. Throws a
/// std::system_error where it cannot.
std::string moveAside(const Descriptor& folder, const std::string& name, const std::string& to);

/// Gives the file new contents in one step: written to a draft beside it, synced, then renamed over it, so that it
/// keeps the permissions of `old`, the file that it replaces, and its owner where the system lets the game give a file
/// away. Any failure throws a std::system_error, leaves the old file whole and takes the draft away again.
void replaceFile(const Descriptor& folder, const std::string& name, std::string_view contents,
                 const std::optional<PlainFile>& old);

/// Removes what stands at the name, unless it is a folder. Never throws.
void removeUnlessFolder(const Descriptor& folder, const std::string& name);
/// Clears away, from the folder, the drafts that replacements left when their program was killed: only the hidden names
/// that a draft takes, and no folder. Never throws.
void clearDrafts(const Descriptor& folder);

} // namespace engine
