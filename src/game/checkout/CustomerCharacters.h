#pragma once

#include <optional>

#include "engine/Geometry.h"

/// The five people who shop here, by character number, and how their pictures fit together.
namespace game::CustomerCharacters {

/// Where the parts of a front view lie, in the space of the face picture.
struct FaceLayout {
    engine::Vec2 body;
    engine::Vec2 eyeBall;
    engine::Vec2 lens;
    engine::Vec2 closedEyes;
    engine::Vec2 lips;
    engine::Vec2 smile;
    std::optional<engine::Vec2> glasses = std::nullopt;
};

struct Character {
    const char* walkFrames;
    /// In the side view, on the way to the direct checkout.
    engine::Vec2 cart;
    /// The left end of the patience bar over the face.
    float barX;
    FaceLayout face;
};

inline constexpr int kCount = 5;
inline constexpr int kWalkFrameCount = 6;

// clang-format off
inline constexpr Character kCharacters[kCount] = {
    {"a%d.png", {406.33807f, 185}, -6,
     {.body = {59.295837f, -226.99994f}, .eyeBall = {72.816956f, 56.99991f}, .lens = {72.816956f, 56.99994f},
      .closedEyes = {71.12683f, 57.99991f}, .lips = {71.12683f, 18.999878f}, .smile = {71.971924f, 18.999878f}}},
    {"b%d.png", {404.64792f, 181.00002f}, -3.464813f,
     {.body = {73.66199f, -223.99997f}, .eyeBall = {73.66205f, 51.999878f}, .lens = {73.66205f, 51.999878f},
      .closedEyes = {73.66205f, 50.999878f}, .lips = {71.12683f, 18.999878f}, .smile = {71.971924f, 18.999878f},
      .glasses = engine::Vec2{74.50714f, 53.99994f}}},
    {"c%d.png", {414.78885f, 179.99997f}, -22.056335f,
     {.body = {58.450775f, -221.99991f}, .eyeBall = {61.831024f, 64.99994f}, .lens = {61.831024f, 64},
      .closedEyes = {61.831055f, 64.99991f}, .lips = {61.831055f, 25.999878f}, .smile = {61.831055f, 22.999847f}}},
    {"d%d.png", {404.64783f, 187.00002f}, -17.830963f,
     {.body = {63.52121f, -221.99994f}, .eyeBall = {65.2113f, 68.99988f}, .lens = {65.2113f, 65.99997f},
      .closedEyes = {64.3663f, 67.99991f}, .lips = {64.36627f, 29.999878f}, .smile = {63.52118f, 28.999878f}}},
    {"e%d.png", {410.5634f, 187.00005f}, -7.690186f,
     {.body = {59.295837f, -222.99997f}, .eyeBall = {74.50705f, 51.999878f}, .lens = {73.66208f, 50.99994f},
      .closedEyes = {73.66196f, 49.99991f}, .lips = {71.97183f, 13.999878f}, .smile = {71.971954f, 13.999939f}}},
};
// clang-format on

constexpr const Character& of(int characterNo) {
    return kCharacters[characterNo - 1];
}

} // namespace game::CustomerCharacters
