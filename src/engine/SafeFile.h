#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// What stands at the end of a name's chain of links.
struct LinkEnd {
    enum class Found {
        nothing,   ///< No file yet: a save makes it.
        plainFile, ///< Something to read, and to replace.
        other,     ///< No plain file, or links that lead to no end or that somebody else made: they are in the way.
        unknown,   ///< A folder on the way cannot be searched; `error` says why.
    };

    /// Absolute, with its folders' own links resolved where they can be. Where the links lead to no end, the name.
    std::filesystem::path path;
    Found found = Found::nothing;
    std::error_code error;
};

/// Follows the links at a name to where a write to it lands. People who keep their progress elsewhere link it in, and
/// expect the link to stay. Only links of this user's own or of root's are followed. Never throws.
LinkEnd followLinks(const std::filesystem::path& name);

/// Reads a plain file whole. What stands there is opened once, without waiting, and looked at before anything is read,
/// so that a pipe or a device swapped in can neither hang the reader nor answer without end. Nothing when no plain
/// file of at most that size could be read whole.
std::optional<std::string> readPlainFile(const std::filesystem::path& file, size_t mostBytes);

/// Copies a plain file, read as readPlainFile reads it, to a new file that takes its permissions and owner. False
/// when the original cannot be read so. A copy that cannot be written throws a std::system_error and is taken away
/// again; so does one to a name where anything stands.
bool copyPlainFile(const std::filesystem::path& from, const std::filesystem::path& to, size_t mostBytes);

/// Gives the file new contents in one step: written to a draft of its own beside it, synced, then renamed over it.
/// The name itself is replaced, so it should be the end of its links. The file keeps its permissions and owner. Any
/// failure throws a std::system_error, leaves the old file whole and takes its draft away again.
void replaceFile(const std::filesystem::path& file, std::string_view contents);

/// Clears away the drafts that a replacement of the file left when its program was killed: only names that a draft of
/// it takes, and no folder. Never throws.
void removeDrafts(const std::filesystem::path& file);

} // namespace engine
