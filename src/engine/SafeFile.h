#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Gives the file new contents in one step: written to a draft of its own beside it, synced, then renamed over it.
/// Makes its folder if need be. A link is followed, so that it stays a link and its target gets the contents. Any
/// failure throws a std::system_error, leaves the old file whole and takes its draft away again.
void replaceFile(const std::filesystem::path& file, std::string_view contents);

/// Clears away the drafts that a replacement of the file left when its program was killed. Never throws.
void removeDrafts(const std::filesystem::path& file);

} // namespace engine
