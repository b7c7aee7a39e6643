#pragma once

/// How many coins a customer gives for being served with patience to spare.
namespace game::CoinRewardTiers {

/// Both bounds are seconds of patience left, and neither belongs to the tier.
struct Tier {
    float above;
    float below;
    int coins;
};

inline constexpr Tier kTiers[] = {{10, 15, 1}, {15, 30, 1}, {30, 45, 2}, {45, 60, 3}};

constexpr bool isWorthAReward(float patienceLeft) {
    return patienceLeft > kTiers[0].above;
}

constexpr int coinsFor(float patienceLeft) {
    for (const Tier& tier : kTiers) {
        if (patienceLeft > tier.above && patienceLeft < tier.below) return tier.coins;
    }
    return 0;
}

} // namespace game::CoinRewardTiers
