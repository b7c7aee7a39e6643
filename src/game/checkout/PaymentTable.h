#pragma once

#include <vector>

/// What a customer lays on the counter for a total: notes only, and never more than 4.5 too much.
namespace game::PaymentTable {

struct Note {
    int value;
    /// Where on the counter it is laid.
    float x;
};

inline constexpr float kCounterY = 199.00002f;

/// The notes in the order of laying. None for a total below 1 or above 150, which no basket reaches.
std::vector<Note> notesFor(float total);

} // namespace game::PaymentTable
