#pragma once

#include <optional>

#include "game/common/Mode.h"
#include "game/common/Screen.h"
#include "game/common/SettingsDropDown.h"
#include "game/menus/LevelTable.h"

namespace game {

/// A mode's 45 levels on three sliding pages. Open levels are shown; a tap on one fills the level record and plays it.
class LevelList : public Screen {
public:
    LevelList(Mode& mode, int (*levelTime)(int level), int dropDownZ)
        : mode(mode), levelTime(levelTime), dropDownZ(dropDownZ) {}

    bool setUp() override;
    bool touchBegan(Vec2 point) override;

private:
    static constexpr int kPageCount = 3;

    void addArrows();
    void addHeading();
    void addPages();
    void showOpenLevels();
    void nextPageCallback();
    void previousPageCallback();
    void turnToPage(int page);
    void showUsableArrows();
    /// Where a page stands until it is first turned to.
    Vec2 waitingPlace() const;
    Vec2 restingPlace(int page) const;
    void startLevel(int level);

    Mode& mode;
    int (*levelTime)(int level);
    int dropDownZ;
    std::optional<SettingsDropDown> dropDown;
    std::array<Sprite*, kPageCount> windows{};
    std::vector<Sprite*> levelSprites;
    Button* btnNextLevel = nullptr;
    Button* btnPreviousLevel = nullptr;
    int pageNum = 1;
};

/// The shop mode's level list.
class SelectionScene : public SceneSkeleton<SelectionScene, LevelList> {
public:
    static constexpr const char* UNLOCK_LEVEL_NUM = kShopKeys.openLevel;
    static constexpr auto& levelInfo = shopMode.levelInfo;

    SelectionScene() : SceneSkeleton(shopMode, LevelTable::shopTime, 10) {}
};

/// The direct mode's level list.
class SelectionScene2 : public SceneSkeleton<SelectionScene2, LevelList> {
public:
    static constexpr const char* UNLOCK_LEVEL_NUM_FOR_DIRECT_CASH = kDirectKeys.openLevel;
    static constexpr auto& levelInfo = directMode.levelInfo;

    SelectionScene2() : SceneSkeleton(directMode, LevelTable::directTime, 0) {}
};

} // namespace game
