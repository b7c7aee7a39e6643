#pragma once

#include "engine/Geometry.h"

/// The compartments of the cash box.
namespace game::CashBoxSlots {

struct NoteSlot {
    int value;
    /// In the cash box.
    engine::Vec2 position;
    /// In the scene: where a tapped note of this value flies to.
    engine::Vec2 landing;
};

struct CoinSlot {
    int cents;
    engine::Vec2 position;
};

inline constexpr NoteSlot kNotes[] = {
    {1, {72.39429f, 253.00006f}, {661.12683f, 233}},  {10, {131.54932f, 253.00006f}, {720.28174f, 233}},
    {20, {191.5492f, 253.00006f}, {781.12683f, 233}}, {50, {252.39435f, 253.00006f}, {841.12683f, 233}},
    {100, {312.39435f, 253.00006f}, {901.972f, 233}},
};

inline constexpr CoinSlot kCoins[] = {
    {1, {69.01398f, 119.00003f}},   {5, {130.70416f, 119.00003f}}, {10, {192.39435f, 119.00003f}},
    {20, {255.77472f, 119.00003f}}, {50, {320.8451f, 119.00003f}},
};

/// Change is paid out of these two.
inline constexpr NoteSlot kOneNotes = kNotes[0];
inline constexpr CoinSlot kHalfCoins = kCoins[4];

} // namespace game::CashBoxSlots
