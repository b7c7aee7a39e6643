// What is measured inside one process, with the scripted player and the real renderer.

#include <SDL_image.h>
#include <unistd.h>

#include <map>
#include <set>
#include <thread>

#include "bench/Bench.h"
#include "engine/Application.h"
#include "game/checkout/CheckoutScene.h"
#include "game/menus/LevelList.h"
#include "game/upkeep/RecyclingScene.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SdlSpeaker.h"
#include "platform/sdl/SdlWindow.h"
#include "support/Player.h"

namespace bench {
namespace {

using namespace game;
using namespace platform;
using namespace support;

/// A game in a window that is drawn on request.
struct Table {
    void draw() {
        canvas.beginFrame(rig.game.visibleSize());
        rig.game.stage.draw(canvas);
        canvas.present();
    }

    // Members are built from top to bottom: player is made from rig and canvas from *window, so
    // each must stay below what it needs. Destruction runs the other way, and the canvas goes
    // before its window.
    Rig rig;
    Player player{rig};
    Owned<SDL_Window> window = openWindow("Bench", Application::current().surfaceFormat());
    SdlCanvas canvas{*window};
};

/// Runs frames at the game's own pace, and returns how long the work of each took.
std::vector<double> pacedFrames(Table& table, int count) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        // The end of the slot is fixed before the work starts, so the sleep only fills what is
        // left: 5 ms of work is followed by about 11.7 ms of sleep. After a frame that overran,
        // sleep_until returns at once, and the lost time is not caught up.
        const auto next = Clock::now() + std::chrono::duration<double, std::milli>(kFrameMilliseconds);
        times.push_back(millisecondsOf([&] {
            table.rig.step();
            table.draw();
        }));
        std::this_thread::sleep_until(next);
    }
    return times;
}

// The first 40 paced frames let the screen settle, and their times are dropped. The 120 that count
// run without pauses, with step and draw timed apart, and the median keeps a stray slow frame out
// of the figure.
void measureScreen(Table& table, const std::string& name) {
    pacedFrames(table, 40);
    std::vector<double> logic, drawing;
    for (int i = 0; i < 120; ++i) {
        logic.push_back(millisecondsOf([&] { table.rig.step(); }));
        drawing.push_back(millisecondsOf([&] { table.draw(); }));
    }
    report(name + ": logic", median(logic), "ms", kFrameMilliseconds / 100);
    report(name + ": drawing", median(drawing), "ms", kFrameMilliseconds / 3);
}

// Walks the whole tree from `node` down. The set keeps each path once, so a file shared by many
// sprites is loaded a single time in the timing below.
void collectFiles(const Node& node, std::set<std::filesystem::path>& files) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) files.insert(sprite->frame().picture->file);
    for (const auto& child : node.children()) collectFiles(*child, files);
}

double millisecondsToLoadAllPictures(Table& table) {
    std::set<std::filesystem::path> files;
    collectFiles(table.rig.screen(), files);
    SDL_Renderer* renderer = SDL_GetRenderer(table.window.get());
    // Declared outside the timed work, so that freeing the textures is not counted: they go only
    // once the duration has been taken.
    std::vector<Owned<SDL_Texture>> textures;
    return millisecondsOf([&] {
        for (const auto& file : files) textures.emplace_back(IMG_LoadTexture(renderer, file.c_str()));
    });
}

/// From asking for the screen to its first picture.
void measureEntering(Table& table, const std::string& name, SceneName screen) {
    std::vector<double> entering, loading;
    for (int i = 0; i < 5; ++i) {
        // Each round first goes back to another screen, so that the cut below is a real change.
        // Loading is timed after it, since the list of files is read from the screen then
        // standing.
        SceneChange::cutTo(SceneName::ShopLevels);
        pacedFrames(table, 40);
        entering.push_back(millisecondsOf([&] {
            SceneChange::cutTo(screen);
            table.rig.step();
            table.draw();
        }));
        pacedFrames(table, 40);
        loading.push_back(millisecondsToLoadAllPictures(table));
    }
    report(name + ": loading all pictures in turn", median(loading), "ms");
    report(name + ": entering", median(entering), "ms", median(loading) / 3);
}

void measureWalk(Table& table) {
    SceneChange::cutTo(SceneName::ShopLevels);
    pacedFrames(table, 40);
    SceneChange::cutTo(SceneName::Aisles);
    pacedFrames(table, 1);
    table.rig.press(table.rig.middleOf("forward.png"));
    // The button stays pressed for all 560 frames, a little over nine seconds, and is lifted after
    // them. The longest frame is reported because a median would hide a single hitch.
    report("walking the whole shop: longest frame", std::ranges::max(pacedFrames(table, 560)), "ms",
           2 * kFrameMilliseconds);
    table.rig.lift();
}

} // namespace

void measureFrames() {
    Table table;
    Player& player = table.player;
    const auto measureOther = [&](const std::string& name, SceneName screen) {
        SceneChange::cutTo(screen);
        measureScreen(table, name);
    };
    measureScreen(table, "title");
    player.startLevel(directMode, 45);
    player.playUntil([&] { return directMode.servedCustomer == 9 && player.itemOnBelt(); });
    measureScreen(table, "direct till, tenth customer");
    table.rig.tap("buttons/savetime/button.png");
    measureScreen(table, "time window");
    measureOther("mode choice", SceneName::ModeChoice);
    measureOther("lost screen", SceneName::ShopLost);
    measureOther("win screen", SceneName::ShopWon);
    measureOther("upkeep", SceneName::Upkeep);
    player.playUntilOn<RecyclingScene>();
    table.rig.wait(6);
    measureScreen(table, "recycling");
    store().set(shopMode.keys.openLevel, 45);
    player.playUntilOn<LevelList>();
    measureScreen(table, "level list");
    player.tapLevel(45);
    player.playUntil([&] { return shopMode.servedCustomer == 9 && !player.shoppingList().empty(); });
    measureScreen(table, "aisles, tenth customer");
    player.playUntilOn<CheckoutScene>();
    measureScreen(table, "shop till, ten customers");

    measureEntering(table, "aisles", SceneName::Aisles);
    measureEntering(table, "upkeep", SceneName::Upkeep);
    measureWalk(table);
}

void measureMemoryOverWholeGame(double baselineMebibytes) {
    Table table;
    SdlSpeaker speaker(true);
    speaker.setEffectsVolume(0);
    speaker.loopMusic(assets().file(Sounds::kMusic));
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(assets().file("sounds"))) {
        if (file != assets().file(Sounds::kMusic)) speaker.playEffect(1, file, false);
    }
    // Two frames a second are enough to load every picture, and to see every cross-fade.
    table.rig.onFrame = [&] {
        if (table.rig.frames % 30 != 0) return;
        table.draw();
        // Emptied as the game goes on, or the rig's own records would grow and be counted as the
        // game's memory.
        table.rig.log.clear();
        table.rig.takeRequests();
    };

    std::map<int, double> afterLevel;
    for (const Mode* mode : {&directMode, &shopMode}) {
        table.player.chooseMode(*mode);
        for (int level = 1; level <= LevelTable::kLevelCount; ++level) {
            table.player.playUntilOn<LevelList>();
            table.player.tapLevel(level);
            table.player.finishLevel();
            table.draw();
            // size() is read before operator[] inserts, so the keys run on through both modes:
            // with 45 levels in each, the first of the second mode is 46 and the last is 90.
            afterLevel[int(afterLevel.size()) + 1] = mebibytesOf(getpid(), "VmRSS");
            table.player.follow(level < LevelTable::kLevelCount ? "buttons/next.png" : "buttons/home.png");
        }
    }
    // VmHWM covers the process since its start, so this has to run before measureFrames adds its
    // own load.
    report("memory at its highest in 90 levels", mebibytesOf(getpid(), "VmHWM"), "MiB", baselineMebibytes + 120);
    report("memory after level 10", afterLevel[10], "MiB");
    // Eighty more levels may add 5% at most, so that memory kept by each level shows up: 200 MiB
    // after level 10 allows 210.
    report("memory after level 90", afterLevel[90], "MiB", afterLevel[10] * 1.05);
}

} // namespace bench
