#pragma once

#include "game/checkout/TopBar.h"

namespace game {

/// The tip for quick service: two coins fly to the top bar, and as they arrive the wallet grows.
class CoinReward {
public:
    /// `patienceLeft` is read twice, and may run down in between: as the coins leave, and as they arrive.
    CoinReward(Node& screen, TopBar& topBar, Mode& mode, const float& patienceLeft)
        : screen(screen), topBar(topBar), mode(mode), patienceLeft(patienceLeft) {}

    /// Does nothing for a customer with too little patience left.
    void createCoins();

private:
    void setEarnedCoins();

    Node& screen;
    TopBar& topBar;
    Mode& mode;
    const float& patienceLeft;
};

} // namespace game
