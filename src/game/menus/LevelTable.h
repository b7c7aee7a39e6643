#pragma once

#include <array>

/// How many customers each of the 45 levels has, and how long it may take in each mode.
namespace game::LevelTable {

inline constexpr int kLevelCount = 45;
inline constexpr int kLevelsPerBlock = 5;

/// Two in the first block of levels, and one more in each further block.
constexpr int customers(int level) {
    return 2 + (level - 1) / kLevelsPerBlock;
}

constexpr int shopTime(int level) {
    constexpr std::array kFirstTenLevels{140, 130, 120, 120, 120, 130, 140, 130, 120, 120};
    constexpr std::array kLaterBlocks{160, 200, 240, 300, 350, 450, 500};
    return level <= 10 ? kFirstTenLevels.at(level - 1) : kLaterBlocks.at((level - 11) / kLevelsPerBlock);
}

constexpr int directTime(int level) {
    constexpr int secondsPerCustomer = 50;
    return level == 7 ? 160 : secondsPerCustomer * customers(level);
}

} // namespace game::LevelTable
