#pragma once

#include <filesystem>

namespace screenshots {

/// Plays the game, and takes a picture of every screen in its telling states.
void shootScreens(const std::filesystem::path& folder);

/// Lays out all goods, all people and all departments for inspection.
void shootContactSheets(const std::filesystem::path& folder);

} // namespace screenshots
