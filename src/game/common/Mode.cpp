#include "game/common/Mode.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"

namespace game {
namespace {

using engine::store;

/// The file can hold anything, so a sum stops at the largest int instead of wrapping round.
void addToStored(const char* key, int amount) {
    const long long sum = static_cast<long long>(store().get(key)) + amount;
    store().set(key, int(std::min<long long>(sum, std::numeric_limits<int>::max())));
}

} // namespace

Mode shopMode{kShopKeys, {SceneName::ShopLevels, SceneName::Aisles, SceneName::ShopLost, SceneName::ShopWon}};
Mode directMode{kDirectKeys,
                {SceneName::DirectLevels, SceneName::DirectCheckout, SceneName::DirectLost, SceneName::DirectWon}};

void Mode::bookCash(float total) {
    cashEarned += int(total);
    addToStored(keys.cash, int(total));
}

void Mode::grantCoins(int count) {
    coinsEarned += count;
    addToStored(keys.coins, count);
    store().flush();
}

bool Mode::spendCoins(int count) {
    if (store().get(keys.coins) < count) return false;
    addToStored(keys.coins, -count);
    store().flush();
    return true;
}

void Mode::commitWin() {
    const int level = levelInfo->getLevelNum();
    if (store().get(keys.openLevel) > level) return;
    // One write: a program killed between two would open the next level and never bank this one's cash.
    store().set(keys.openLevel, level + 1);
    addToStored(keys.totalCash, cashEarned);
    store().flush();
}

} // namespace game
