#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Gives the file new contents in one step: written beside it, synced, then renamed over it. Makes its folder if need
/// be. Any failure throws a std::system_error and leaves the old file whole.
void replaceFile(const std::filesystem::path& file, std::string_view contents);

} // namespace engine
