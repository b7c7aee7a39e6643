#pragma once

#include <optional>

/// What goes back to the customer for each balance from 0 to 4.5.
namespace game::ChangeTable {

struct Change {
    float balance;
    bool halfCoin;
    int oneNotes;
    /// Seconds until the receipt follows the money.
    double receiptDelay;
};

inline constexpr double kSecondsBetweenNotes = 0.5;

inline constexpr Change kRows[] = {
    {0, false, 0, 0},     {0.5f, true, 0, 1}, {1, false, 1, 1},     {1.5f, true, 1, 1}, {2, false, 2, 1.5},
    {2.5f, true, 2, 1.5}, {3, false, 3, 2.5}, {3.5f, true, 3, 2.5}, {4, false, 4, 3.5}, {4.5f, true, 4, 3.5},
};

/// All amounts are multiples of 0.5, which a float holds exactly.
constexpr std::optional<Change> changeFor(float balance) {
    for (const Change& row : kRows) {
        if (row.balance == balance) return row;
    }
    return std::nullopt;
}

} // namespace game::ChangeTable
