/*
 * Lays out three pages of fifteen level pictures and slides the chosen page into view. setUp needs
 * its order: the screen size before the pages, the pages before the open levels, and the drop-down
 * before the first touch, since the arrows' visibility depends on it. A page turn sets pageNum
 * first and lets the windows follow. A tap on a visible level puts a new record into the mode and
 * changes to its play screen.
 */
#include "game/menus/LevelList.h"

namespace game {
namespace {

constexpr Vec2 kDropDown{45.14435f, 518.4514f};
constexpr Vec2 kNextArrow{751.18854f, 347.83624f};
constexpr Vec2 kPreviousArrow{31.514984f, 347.83624f};
constexpr Vec2 kHeading{408.66974f, 532.36224f};
constexpr Vec2 kPageInView{394.78818f, 275.07388f};

/// The fifteen places on a page, row by row from the top left.
// clang-format off
constexpr Vec2 LevelGrid[] = {
    {110.721405f, 329.69516f}, {222.08755f, 329.69516f}, {335.82846f, 329.69516f}, {447.6946f, 329.69516f},
    {564.1229f, 329.69516f},
    {110.72153f, 219.87581f}, {223.77502f, 219.87581f}, {335.14114f, 219.8758f}, {448.1946f, 219.8758f},
    {562.9355f, 219.8758f},
    {110.7215f, 102.06955f}, {223.77502f, 102.06955f}, {335.14105f, 102.06952f}, {446.5072f, 102.06952f},
    {562.9355f, 102.06952f},
};
// clang-format on

} // namespace

bool LevelList::setUp() {
    if (!openScreen(Banner::Show)) return false;
    addBackdrop("selectionScene/bg.png");
    addArrows();
    addHeading();
    addPages();
    showOpenLevels();
    dropDown.emplace(*this, kDropDown, dropDownZ);
    return true;
}

void LevelList::addArrows() {
    Menu* arrowMenu = add(std::make_shared<Menu>(), 10);
    const auto addArrow = [&](Vec2 position, Button::Callback onPress) {
        Button* arrow =
            arrowMenu->addButton("selectionScene/arrow.png", "selectionScene/arrow1.png", position, onPress);
        arrow->run(pulse(1.2f, 1));
        return arrow;
    };
    btnNextLevel = addArrow(kNextArrow, [this](Button*) { nextPageCallback(); });
    btnPreviousLevel = addArrow(kPreviousArrow, [this](Button*) { previousPageCallback(); });
    // One picture serves both directions, turned half round here. The list opens on page 1, so
    // there is nothing to go back to yet.
    btnPreviousLevel->setRotation(180);
    btnPreviousLevel->hide();
}

void LevelList::addHeading() {
    Sprite* titleText = addSprite(*this, "selectionScene/text.png", kHeading, 1);
    titleText->run(forever(sequence(skewTo(0.5, {3, 0}), skewTo(0.5, {-3, 0}))));
}

void LevelList::addPages() {
    for (int page = 1; page <= kPageCount; ++page) {
        const Vec2 place = page == 1 ? kPageInView : waitingPlace();
        Sprite* window = windows[page - 1] = addSprite(*this, formatted("selectionScene/window%d.png", page), place);
        for (const Vec2 slot : LevelGrid) {
            // The number runs on across the pages: with 15 pictures made, page 2 begins at 16.
            // Level n therefore sits at index n - 1, and three pages of fifteen must match
            // kLevelCount.
            const std::string picture = formatted("selectionScene/%zu.png", levelSprites.size() + 1);
            levelSprites.push_back(addHiddenSprite(*window, picture, slot));
        }
    }
}

void LevelList::showOpenLevels() {
    // Keeps the index inside levelSprites: a stored 0 still shows level 1, and 50 shows 45 levels.
    const int highestOpen = std::clamp(store().get(mode.keys.openLevel), 1, LevelTable::kLevelCount);
    for (int level = 1; level <= highestOpen; ++level) levelSprites[level - 1]->show();
}

void LevelList::nextPageCallback() {
    debugLog("touch on btnNextLevel");
    // showUsableArrows keeps the page in range by hiding this arrow on the last page, and the
    // other one on page 1.
    turnToPage(pageNum + 1);
}

void LevelList::previousPageCallback() {
    turnToPage(pageNum - 1);
}

void LevelList::turnToPage(int page) {
    Sounds::play(Sounds::kSparkle);
    Sounds::play(Sounds::kClick);
    pageNum = page;
    showUsableArrows();

    // The third window moves too if it is still on its way out, or it would stay half on the screen.
    for (int other = 1; other <= kPageCount; ++other) {
        Sprite* window = windows[other - 1];
        // On the turn from page 1 to 2, window 3 still stands at 1.5 screen widths and stays
        // there, while window 1 leaves to the left and window 2 comes in.
        const bool isWaitingFarOut = other > pageNum && window->x() >= waitingPlace().x;
        // Stopping comes before the test, or a window that an old slide is just carrying through
        // its place would move on.
        window->stopActions();
        if (isWaitingFarOut || window->position() == restingPlace(other)) continue;
        window->run(moveTo(1, restingPlace(other), Ease::ElasticOut));
    }
}

void LevelList::showUsableArrows() {
    // The open drop-down lies where the left arrow does, and the arrow would take the taps meant for home.
    btnPreviousLevel->setVisible(pageNum > 1 && !dropDown->isOpen());
    btnNextLevel->setVisible(pageNum < kPageCount);
}

Vec2 LevelList::waitingPlace() const {
    return {visibleSize.width * 1.5f, kPageInView.y};
}

Vec2 LevelList::restingPlace(int page) const {
    // Half a window beyond the edge is just out of sight: a window 800 wide on a screen 960 wide
    // rests at -400 or 1360. The first window's width is used for all three.
    const float halfWidth = windows.front()->size().width / 2;
    if (page == pageNum) return kPageInView;
    return {page < pageNum ? -halfWidth : visibleSize.width + halfWidth, kPageInView.y};
}

bool LevelList::touchBegan(Vec2 point) {
    dropDown->touchBegan(point);
    showUsableArrows();
    // A list that is already leaving must not change the record under the scene that it has built.
    for (int level = 1; level <= LevelTable::kLevelCount && !SceneChange::isUnderWay(); ++level) {
        const Sprite* sprite = levelSprites[level - 1];
        if (sprite->isVisible() && sprite->covers(point)) startLevel(level);
    }
    return true;
}

void LevelList::startLevel(int level) {
    Sounds::play(Sounds::kClick);
    // A fresh record replaces the last one and is filled before the scene change starts. Level 12
    // gets 2 + 11 / 5 = 4 customers, with 200 seconds in the direct mode or 160 in the shop mode.
    mode.levelInfo = std::make_unique<LevelInfo>();
    mode.levelInfo->setLevelNum(level);
    mode.levelInfo->setNumOfCustomer(LevelTable::customers(level));
    mode.levelInfo->setLevelTime(levelTime(level));
    SceneChange::cutTo(mode.screens.play);
}

} // namespace game
