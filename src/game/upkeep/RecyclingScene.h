#pragma once

#include "game/common/Screen.h"
#include "game/upkeep/GarbageHand.h"
#include "game/upkeep/NextButton.h"

namespace game {

/// The second stage of the interlude: a truck brings the shop's garbage, and each piece is thrown into any of three
/// bins.
class RecyclingScene : public SceneSkeleton<RecyclingScene> {
public:
    /// All that has been recycled in this run.
    static inline SpriteList fruitsArray;

    RecyclingScene();

    bool setUp() override;
    bool touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;

private:
    void addYard();
    void driveTruckIn();
    void stopTruck();
    void loadGarbage();
    void throwInto(int bin, Sprite& item);
    void removeGarbage();
    void showNextButtonIfDone();

    std::vector<Sprite*> binCovers;
    Sprite* truck = nullptr;
    std::vector<Sprite*> tyres;
    NextButton* nextButton = nullptr;
    SparkleParticles* starParticles = nullptr;
    GarbageHand hand;
};

} // namespace game
