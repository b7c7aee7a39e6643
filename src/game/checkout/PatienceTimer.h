#pragma once

#include "game/common/SceneKit.h"

namespace game {

/// A customer's minute of patience, shown as a shrinking bar. Running out costs nothing but the coin reward, and
/// nothing stops it but the next customer.
class PatienceTimer {
public:
    /// Counts down in `customerTimeLeft`, which belongs to the screen, since the reward is read from it.
    PatienceTimer(Node& screen, float& customerTimeLeft);

    /// Hangs a full bar over the customer's head and starts the minute anew.
    void setCustomerTime(Sprite& customer, float middleX, float leftEndX);

private:
    void changeCustomerTime();

    float& customerTimeLeft;
    float customerBarScale = 1;
    Sprite* patienceBar = nullptr;
    Timer ticker;
};

} // namespace game
