#pragma once

#include <optional>

#include "game/common/Screen.h"
#include "game/shopping/AisleWalk.h"
#include "game/upkeep/GarbageHand.h"
#include "game/upkeep/NextButton.h"
#include "game/upkeep/ToolPanel.h"

namespace game {

/// The first stage of the upkeep interlude: a fixed chain of tasks in the shop. Each task begins with a tap on the
/// pulsing tool button and ends by arming the next; the last is a walk with the dustbin. Each has a source file of its
/// own, in the order in which they are listed here.
class ShoppingScene : public SceneSkeleton<ShoppingScene>, private AisleWalk::Walker {
public:
    /// The garbage that the dustbin has swallowed, kept for the recycling stage, which empties the list again.
    static inline SpriteList DustBinItemsArray;

    ~ShoppingScene() override { stopSawSound(); }

    bool setUp() override;
    bool touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;

private:
    using View = AisleStrip::View;

    /// A tool's tag says what it is being held for. A held tool follows the moves of every touch, wherever it began.
    enum Grip { NotHeld, Held, HeldForSecondTask };

    static constexpr int kToolZ = 6;

    // ShoppingScene.cpp
    void addHitMarkers();
    void addHintHands();
    void createStarParticels1();
    static void pointAt(Sprite* hand, Vec2 place);
    static bool pickUp(Sprite* tool, bool isPickable, Grip grip, Vec2 point);
    static bool isTouching(const Sprite* tool, const Sprite* marker);

    std::optional<AisleStrip> strip;
    ToolPanel* toolPanel = nullptr;
    Sprite* hitMarker1 = nullptr;
    Sprite* hitMarker2 = nullptr;
    Sprite* hitMarker3 = nullptr;
    Sprite* hintHand1 = nullptr;
    Sprite* hintHand2 = nullptr;
    SparkleParticles* starParticles1 = nullptr;

    // HammerStage.cpp
    void buildHammerStage();
    void startHammerStage();
    void dragHammer(Vec2 point);
    void swingHammer(Vec2 place, bool fromTheRight);
    void straighten(
        int boardNo, std::function<void()> then = [] {});
    void onShelfBoardHammered(bool pointAtThirdTarget);
    void onHammerStageDone();
    static void playHammerSound();
    Sprite* board(int boardNo) const { return boards[boardNo - 1]; }

    std::vector<Sprite*> boards;
    Sprite* hammer = nullptr;
    bool hammerPickable = false;
    bool hammerTarget1Pending = true;
    bool hammerTarget2Pending = true;
    bool hammerTarget3Pending = false;

    // WeldStage.cpp
    void buildWeldStage();
    void startWeldStage();
    void dragFlame(Vec2 point);
    void weld(bool& pending, Sprite* hand);
    void joinHalves(Sprite* kept, Sprite* absorbed);
    void moveOnAfterFirstWelds();
    void onBoardWelded(Sprite* weldedBoard);

    Sprite* weldingTorch = nullptr;
    Sprite* flame = nullptr;
    bool flamePickable = false;
    bool weldTarget1Pending = true;
    bool weldTarget2Pending = true;
    bool weldTarget3Pending = true;

    // SawStage.cpp
    void buildSawStage();
    void startSawStage();
    void pickUpSaw(Vec2 point);
    void dragSaw(Vec2 point);
    bool cutsThrough(const Sprite* marker, Sprite* cutLine);
    void onFirstCutDone();
    void onSecondCutDone();
    void stopSawSound();
    void pointAtPatch(int patchNo);

    Sprite* saw = nullptr;
    Sprite* cutLine1 = nullptr;
    Sprite* cutLine2 = nullptr;
    bool sawPickable = false;
    bool sawCut1Pending = false;
    bool sawCut2Pending = false;
    EffectId sawSoundId = 0;

    // NailStage.cpp
    void buildNailStage();
    void startNailStage();
    void dragNailHammer(Vec2 point);
    void nailDown(int plankNo, bool& pending, std::function<void()> then);
    static void hammerNailStep(Sprite* nail, int strike);
    void onFirstPlankNailed();
    void onSecondPlankNailed();

    Sprite* newPlank1 = nullptr;
    Sprite* newPlank2 = nullptr;
    std::vector<Sprite*> nails;
    bool nailHammerPickable = false;
    bool plank1Pending = false;
    bool plank2Pending = false;

    // PestStage.cpp
    void buildPestStage();
    void startPestStage();
    void sprayPests(Vec2 point);
    bool sprayOneOf(std::vector<Sprite*>& vermin, Vec2 point);
    void endPestStageIfClear();

    Sprite* sprayBottle = nullptr;
    Sprite* sprayMist = nullptr;
    std::vector<Sprite*> pests;
    bool pestSprayActive = false;

    // PumpStage.cpp
    void buildPumpStage();
    void startPumpStage();
    void tapPumpHandle(Vec2 point);
    void enablePumpClick();
    void onFirstPumpingDone();
    void onSecondPumpingDone();
    static void playPumpSound();

    Sprite* pump = nullptr;
    Sprite* pumpHandle = nullptr;
    Sprite* pumpedProp1 = nullptr;
    Sprite* pumpedProp2 = nullptr;
    bool pumpHandleArmed = false;
    int pumpTapCount = 0;

    // BugStage.cpp
    void buildBugStage();
    void startBugStage();
    void sprayBugs(Vec2 point);
    void endBugStageIfClear();

    std::vector<Sprite*> bugs;
    bool bugSprayActive = false;

    // DustbinWalk.cpp
    void buildDustbinWalk();
    void scatterGarbage();
    void addGirlWithBin();
    void showSaleGirl();
    void pickGarbage(Vec2 point);
    void dragGarbage(Vec2 point);
    void removeGarbage();
    void showNextButtonIfDone();
    Node& walkingFigure() override { return *dustbinGirl; }
    void startStriding(AisleWalk::Direction direction) override;
    void stopStriding() override;

    /// In the space of the shelf that each piece lies in front of.
    static const GarbageHand::Homes garbageHomes;

    std::optional<AisleWalk> walk;
    Sprite* dustbinGirl = nullptr;
    Sprite* closedBin = nullptr;
    Sprite* closedBinTyre = nullptr;
    Sprite* openBin = nullptr;
    Sprite* openBinTyre = nullptr;
    Sprite* binDropArea = nullptr;
    SparkleParticles* starParticles = nullptr;
    NextButton* nextButton = nullptr;
    SpriteList garbageItems;
    GarbageHand garbageHand{garbageHomes};
};

} // namespace game
