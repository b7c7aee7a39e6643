/*
 * Plays the game by script and takes named pictures of it at chosen moments. Each part has a Shoot
 * of its own, hence a fresh rig and player, while one camera serves them all. Pictures are taken
 * in two ways: now draws the stage as it stands between two steps of the script, while after books
 * a moment that watch, called through the rig's onFrame, catches while the player is busy. A
 * moment must therefore be booked before the play that brings it about, and checkNothingMissed
 * comes last in the parts that book any.
 */
#include <limits>
#include <list>

#include "game/checkout/ItemCatalogue.h"
#include "game/menus/LevelList.h"
#include "game/menus/ResultScreens.h"
#include "game/shopcheckout/CashRegisterScene.h"
#include "platform/sdl/ExitDialogue.h"
#include "screenshots/Camera.h"
#include "screenshots/Shots.h"
#include "support/Player.h"

namespace screenshots {
namespace {

using namespace game;
using namespace support;

/// A game that is being played, with a camera on it.
class Shoot {
public:
    explicit Shoot(Camera& camera, std::uint32_t seed = 1) : rig(seed), camera(camera) {
        // The rig keeps a pointer to this object, so a Shoot must stay where it was made.
        rig.onFrame = [this] { watch(); };
    }

    void now(const std::string& name) {
        camera.shoot(name, [this](Canvas& canvas) { rig.game.stage.draw(canvas); });
    }

    /// Takes the picture some time after the platform has been asked for this for the nth time, while play goes on.
    void after(const std::string& request, int nth, Seconds wait, const std::string& name) {
        // Seconds become frames at 60 a second, with fractions cut off: 0.4 gives 24.
        moments.push_back({name, request, nth, int(wait * 60)});
    }

    // To be called when a part has been played through, since a moment still in the list then has
    // no picture. Only the first is named.
    void checkNothingMissed() const {
        if (!moments.empty()) throw std::runtime_error("the moment for " + moments.front().name + " never came");
    }

    Rig rig;
    Player player{rig};

private:
    struct Moment {
        std::string name;
        std::string request;
        int nth;
        int framesToWait;
    };

    void watch() {
        moments.remove_if([this](Moment& moment) {
            // The wait starts only once the nth request is in, because until then || stops at its
            // first half. With 24 to wait, 24 calls return false and the next one shoots; with 0
            // the picture is taken by the call that first sees the request. Returning true drops
            // the moment, so it is shot once.
            if (rig.timesAsked(moment.request) < moment.nth || moment.framesToWait-- > 0) return false;
            now(moment.name);
            return true;
        });
    }

    Camera& camera;
    std::list<Moment> moments;
};

void menus(Camera& camera) {
    Shoot shoot(camera);
    Rig& rig = shoot.rig;
    rig.wait(3);
    shoot.now("title");
    const auto dialogue = platform::createExitDialogue(nullptr);
    // The dialogue is not part of the stage, so it is drawn over it separately.
    camera.shoot("exit-dialogue", [&](Canvas& canvas) {
        rig.game.stage.draw(canvas);
        drawTree(*dialogue, canvas);
    });
    store().set(directMode.keys.openLevel, 38);
    shoot.player.follow("main/play.png");
    shoot.now("mode-choice");
    rig.tap("sceneselection/1.png");
    rig.wait(0.6);
    shoot.now("levels-first-page");
    for (const char* picture : {"selectionScene/arrow.png", "selectionScene/arrow.png", "setting btns/menue/1.png",
                                "setting btns/sound/1.png"}) {
        rig.tap(picture);
        rig.wait(1);
    }
    shoot.now("levels-last-page-with-settings");
    rig.tap("setting btns/home/1.png");
    rig.wait(0.25);
    shoot.now("cross-fade");
}

void directCheckout(Camera& camera) {
    Shoot shoot(camera, 4);
    Rig& rig = shoot.rig;
    Player& player = shoot.player;
    player.startLevel(directMode, 1);
    rig.wait(1.5);
    shoot.now("direct-walk-in");
    rig.wait(2);
    player.type(Player::priceOf(*player.itemOnBelt()));
    rig.wait(0.4);
    shoot.now("direct-pricing-hints");
    shoot.after("play sounds/sparkle.wav", 1, 0.35, "direct-item-bagged");
    player.playUntil([&] { return !player.notesOnCounter().empty(); });
    shoot.now("direct-payment");
    player.playUntil([&] { return player.notesOnCounter().empty(); });
    rig.wait(1);
    shoot.now("direct-cash-key-hint");
    player.pressKey("CashReceived");
    rig.wait(1.7);
    shoot.now("direct-change");
    shoot.after("play sounds/customer served - 3.mp3", 1, 0.4, "direct-reward");
    player.playUntil([&] { return player.itemOnBelt() != nullptr; });
    rig.wait(1);
    shoot.now("direct-second-customer");
    rig.tap("buttons/savetime/button.png");
    shoot.now("direct-time-window");
    player.finishLevel();
    shoot.now("direct-won");
    player.follow("buttons/replay.png");
    // Nobody plays during these 101 seconds, so the replayed level runs out and is lost.
    rig.wait(101);
    shoot.now("direct-lost");
    shoot.checkNothingMissed();
}

void shop(Camera& camera) {
    Shoot shoot(camera, 3);
    Rig& rig = shoot.rig;
    Player& player = shoot.player;
    store().set(shopMode.keys.totalCash, std::numeric_limits<int>::max());
    store().set(shopMode.keys.cash, 12345);
    store().set(shopMode.keys.coins, 128);
    player.startLevel(shopMode, 41);
    shoot.now("aisles-entrance");
    for (int section = 2; section <= ItemCatalogue::kSectionCount; ++section) {
        // The table counts sections from 0, so section 2 reads entry 1, and adding 5 gives its
        // sixth item.
        player.walkTo(player.shelfItem(ItemCatalogue::kFirstItemOfSection[section - 1] + 5));
        shoot.now(formatted("aisles-section-%d", section));
    }
    player.playUntil([&] { return player.shoppingList().size() == 5; });
    // Waiting for a list of five first makes sure that this stops at the last item of a long list,
    // and not at a list that never had more than one.
    player.playUntil([&] { return player.shoppingList().size() == 1; });
    rig.wait(0.3);
    shoot.now("aisles-delivery");
    rig.wait(1);
    shoot.now("aisles-filled-cart");
    player.playUntilOn<CashRegisterScene>();
    rig.wait(1.2);
    shoot.now("shop-queue");
    rig.takeRequests();
    shoot.after("play sounds/customer served - 3.mp3", 1, 1, "shop-customer-leaves");
    shoot.after("play sounds/customer served - 3.mp3", 2, 6, "shop-third-customer");
    player.finishLevel();
    shoot.now("shop-won");
    player.follow("buttons/replay.png");
    rig.wait(501);
    shoot.now("shop-lost");
    shoot.checkNothingMissed();
}

void interlude(Camera& camera) {
    Shoot shoot(camera);
    shoot.player.chooseMode(shopMode);
    shoot.now("upkeep-start");
    shoot.rig.tap("repair scene/grid/3.png");
    shoot.now("upkeep-hammer-hints");
    // The counts run over the whole part and not for each repair: hammering goes from 1, 3 and 5
    // here on to 9 and 19 for the nails. If a repair came to ask for a sound once more or less,
    // the later numbers for that sound would have to move too.
    shoot.after("play sounds/hammering.mp3", 1, 0, "upkeep-hammer-1");
    shoot.after("play sounds/hammering.mp3", 3, 0, "upkeep-hammer-2");
    shoot.after("play sounds/hammering.mp3", 5, 0, "upkeep-hammer-3");
    shoot.after("play sounds/fizzle.mp3", 1, 0, "upkeep-weld-1");
    shoot.after("play sounds/fizzle.mp3", 3, 0, "upkeep-weld-3");
    shoot.after("loop sounds/saw.mp3", 2, 0.3, "upkeep-saw");
    shoot.after("play sounds/hammering.mp3", 9, 0, "upkeep-nails-1");
    shoot.after("play sounds/hammering.mp3", 19, 0, "upkeep-nails-2");
    shoot.after("play sounds/spray.mp3", 1, 0.05, "upkeep-pests");
    shoot.after("play sounds/pump.wav", 1, 0, "upkeep-pump-1");
    shoot.after("play sounds/pump.wav", 3, 1, "upkeep-pumped");
    shoot.after("play sounds/pump.wav", 4, 0, "upkeep-pump-2");
    shoot.after("play sounds/spray.mp3", 6, 0.05, "upkeep-bugs");
    shoot.after("play sounds/itempick.mp3", 3, 0.2, "upkeep-dustbin");
    shoot.after("play sounds/metal_bin_lid_close.mp3", 7, 0, "upkeep-done");
    shoot.player.playUntil([&] { return shoot.rig.find("recyclingScene/car.png") != nullptr; });
    shoot.rig.wait(6);
    shoot.now("recycling-truck");
    shoot.after("play sounds/metal_bin_lid_close.mp3", 9, 0.3, "recycling-throw");
    shoot.player.playUntilOn<SelectionScene>();
    shoot.now("levels-new-game");
    shoot.checkNothingMissed();
}

} // namespace

void shootScreens(const std::filesystem::path& folder) {
    Camera camera(folder, {960, 640});
    // Each part returns before the next starts, so its rig is gone by then, while the camera and
    // its window stay.
    for (const auto part : {menus, directCheckout, shop, interlude}) part(camera);
}

} // namespace screenshots
