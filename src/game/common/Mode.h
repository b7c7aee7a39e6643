#pragma once

#include <memory>

#include "game/common/LevelInfo.h"
#include "game/common/SceneChange.h"

namespace game {

/// Under which keys the store holds a mode's progress.
struct ModeKeys {
    const char* openLevel;
    const char* totalCash;
    const char* totalCoins; // Reserved: nothing reads or writes it.
    const char* cash;
    const char* coins;
};

inline constexpr ModeKeys kShopKeys{"1", "2", "3", "4", "5"};
inline constexpr ModeKeys kDirectKeys{"9", "12", "13", "14", "15"};

struct ModeScreens {
    SceneName levelList;
    SceneName play;
    SceneName lost;
    SceneName won;
};

/// One of the two ways to play, with all that it carries from screen to screen: its level, what that level has earned
/// so far, and its stored progress.
struct Mode {
    /// Adds a customer's total to the level's cash and to the running cash. The fraction is dropped.
    void bookCash(float total);
    void grantCoins(int count);
    /// False, and nothing is taken, if the wallet holds too few.
    bool spendCoins(int count);
    /// Winning the highest open level opens the next and banks the level's cash. A replay changes nothing.
    void commitWin();

    const ModeKeys keys;
    const ModeScreens screens;
    std::unique_ptr<LevelInfo> levelInfo = std::make_unique<LevelInfo>();
    int servedCustomer = 0;
    int cashEarned = 0;
    int coinsEarned = 0;
};

extern Mode shopMode;
extern Mode directMode;

} // namespace game
