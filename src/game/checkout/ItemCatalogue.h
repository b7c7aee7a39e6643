#pragma once

#include <array>
#include <string>
#include <string_view>

/// The shop's 103 items: their sections, prices and pictures. Wherever an item is shown, its sprite carries the item
/// number as its tag and the price text as its name. The baker prints the price tags from this same table.
namespace game::ItemCatalogue {

inline constexpr int kItemCount = 103;
inline constexpr int kSectionCount = 6;

inline constexpr std::array<int, kSectionCount> kFirstItemOfSection{1, 19, 37, 55, 73, 86};

// clang-format off
inline constexpr std::array<std::string_view, kItemCount> kPrices{
    // Fruit and vegetables
    "2", "2.5", "1.5", "2", "2.5", "1", "2", "1.5", "3", "5", "8.5", "6", "7.5", "10", "7.5", "6", "9.5", "5.5",
    // Bakery and pantry
    "15", "18.5", "16", "14.5", "12", "13.5", "20", "25", "15.5",
    "17", "15", "16.5", "18", "12", "24", "12.5", "14", "15.5",
    // Sweets, snacks and drinks
    "13", "11.5", "10", "20", "22.5", "23", "20.5", "7", "9",
    "12.5", "6.5", "12", "13.5", "15", "18.5", "17", "15", "22.5",
    // Dairy and frozen food
    "20", "23.5", "21", "24.5", "23", "20", "24", "23.5", "17",
    "12.5", "15", "15.5", "14", "17.5", "17", "17.5", "16.5", "13",
    // Toys
    "15", "16.5", "17", "13.5", "13", "16.5", "10", "12.5", "10.5", "14", "12.5", "10", "13",
    // Home and bath
    "25", "20.5", "19", "22.5", "24.5", "23.5", "20", "21.5", "22",
    "18", "20.5", "19", "16", "18.5", "14", "20.5", "17", "19",
};
// clang-format on

constexpr bool isItem(int number) {
    return number >= 1 && number <= kItemCount;
}

/// The price as the player has to type it.
constexpr std::string_view priceText(int item) {
    return kPrices.at(item - 1);
}

/// The shop section, 1 to 6, on whose shelves the item stands.
constexpr int sectionOf(int item) {
    int section = kSectionCount;
    while (item < kFirstItemOfSection.at(section - 1)) --section;
    return section;
}

constexpr int indexInSection(int item) {
    return item - kFirstItemOfSection.at(sectionOf(item) - 1) + 1;
}

inline std::string shelfPicture(int item) {
    return "scene" + std::to_string(sectionOf(item)) + "/" + std::to_string(indexInSection(item)) + ".png";
}

inline std::string listIcon(int item) {
    return "demands/" + std::to_string(item) + ".png";
}

inline std::string counterPicture(int item) {
    return "counterScene/bagItems/scene1/" + std::to_string(item) + ".png";
}

} // namespace game::ItemCatalogue
