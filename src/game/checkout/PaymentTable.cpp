#include "game/checkout/PaymentTable.h"

#include <array>
#include <cmath>

namespace game::PaymentTable {
namespace {

/// Largest first; unused places are 0.
using LargeNotes = std::array<int, 4>;

/// The notes that make 0, 10, 20, … 150.
constexpr LargeNotes kTens[] = {
    {},        {10},         {20},         {20, 10},         {20, 20},
    {50},      {50, 10},     {50, 20},     {50, 20, 10},     {50, 20, 20},
    {50, 50},  {50, 50, 10}, {50, 50, 20}, {50, 50, 20, 10}, {100, 20, 20},
    {100, 50},
};
/// Four notes and five ones would not fit on the counter.
constexpr LargeNotes kHundredAndThirtyBeforeOnes{100, 20, 10};

constexpr float paymentSlots[] = {350.9859f, 390.9859f, 430.9859f, 470.9859f,
                                  510.9859f, 540.9859f, 580.9859f, 610.9859f};
/// The two notes of exactly 30 or 40 lie a little further apart.
constexpr float kWideSecondSlot = 400.9859f;

} // namespace

std::vector<Note> notesFor(float total) {
    if (!(total >= 1 && total <= 150)) return {};
    // Up to five units are counted out in ones; for more the customer hands over the next ten.
    const int roundedUp = int(std::ceil(total));
    const int paid = roundedUp % 10 <= 5 ? roundedUp : (roundedUp / 10 + 1) * 10;
    const int ones = paid % 10;

    std::vector<Note> notes;
    const auto lay = [&](int value) { notes.push_back({value, paymentSlots[notes.size()]}); };
    for (const int value : paid / 10 == 13 && ones > 0 ? kHundredAndThirtyBeforeOnes : kTens[paid / 10]) {
        if (value > 0) lay(value);
    }
    for (int i = 0; i < ones; ++i) lay(1);
    if (paid == 30 || paid == 40) notes[1].x = kWideSecondSlot;
    return notes;
}

} // namespace game::PaymentTable
