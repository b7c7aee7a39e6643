/*
 * Throws random touches, back keys and trips to the background at a game. Each event draws from
 * one seeded generator, so the order and number of draws decide everything that follows: one more
 * call of below() changes the rest of the run. Which fingers are down is remembered between
 * events, so that drags can go on over many frames.
 */
#include "support/Masher.h"

#include "support/Player.h"

namespace support {
namespace {

using enum Touch::Phase;

/// How the paths begin of what reacts to a touch, or to something that is dragged onto it.
constexpr std::string_view kTempting[] = {
    "main/",
    "sceneselection/",
    "selectionScene/",
    "buttons/",
    "setting btns/",
    "counterScene/cal",
    "counterScene/cashBox/",
    "counterScene/bagItems/",
    "counterScene/sh",
    "counterScene/hand",
    "scene",
    "scene1/cart",
    "forward",
    "backward",
    "next",
    "repair scene/",
    "repair scene/grid/",
    "dustBin/",
    "recyclingScene/binCover",
};

} // namespace

void Masher::burst(int events) {
    for (int i = 0; i < events; ++i) {
        mash();
        // Often no frame at all, so that several events fall into one.
        rig.step(below(100) == 0 ? 40 : below(2));
    }
    // Also ends fingers that are already up, so the game gets some stray endings.
    for (int finger = 0; finger < kFingers; ++finger) rig.send(below(2) ? Ended : Cancelled, aim(), finger);
    isDown = {};
    rig.step();
}

void Masher::mash() {
    // Out of 100: one back key, one trip to the background, four right prices (2 to 5), and 94
    // plain touches.
    const int whim = below(100);
    if (whim == 0) {
        rig.game.releaseKey(kBackKey);
    } else if (whim == 1) {
        rig.game.enterBackground();
        useFinger(below(kFingers));
        rig.step(below(5));
        rig.game.enterForeground();
    } else if (whim < 6) {
        enterRightPrice();
    } else {
        useFinger(below(kFingers));
    }
}

void Masher::useFinger(int finger) {
    // A finger that is down moves in half the cases. The single Began starts it anew without an
    // ending, as if its lifting had been lost.
    constexpr Touch::Phase kNextPhase[] = {Moved, Moved, Moved, Moved, Moved, Ended, Ended, Ended, Cancelled, Began};
    const Touch::Phase phase = isDown[finger] ? kNextPhase[below(std::size(kNextPhase))] : Began;
    const Vec2 point = aim();
    rig.send(phase, point, finger);
    isDown[finger] = phase == Began || phase == Moved;
    // One new touch in three ends at once, with no frame between the two events.
    if (phase != Began || below(3) != 0) return;
    rig.send(Ended, point, finger);
    isDown[finger] = false;
}

/// Chance alone would hardly ever get past the calculator.
void Masher::enterRightPrice() {
    const auto items = rig.all("counterScene/bagItems/*");
    if (items.empty()) return;
    Lines keys = Player::keysFor(Player::priceOf(*items.back()));
    keys.emplace_back("plus");
    for (const std::string& name : keys) {
        const Sprite* key = rig.find(Player::pictureOfKey(name));
        if (!key) continue;
        // Uses the finger after the last mashing one, so the entry neither disturbs nor depends on
        // the drags under way.
        for (const auto phase : {Began, Ended}) rig.send(phase, Rig::middleOf(*key), kFingers);
    }
}

Vec2 Masher::aim() {
    // One point in ten lies anywhere, x from -220 to 1179 and y from -180 to 819, so also well
    // outside a screen of 960 by 640.
    if (below(10) == 0) return {float(below(1400) - 220), float(below(1000) - 180)};
    std::vector<Sprite*> shown = rig.all("*");
    std::erase_if(shown, std::not_fn(Rig::isOnScreen));
    // Kinds first, so that one hammer gets as much attention as eighteen shelf items.
    for (int attempt = 0; attempt < 30; ++attempt) {
        const std::string_view kind = kTempting[below(std::size(kTempting))];
        std::vector<Sprite*> ofKind;
        std::ranges::copy_if(shown, std::back_inserter(ofKind),
                             [&](Sprite* sprite) { return sprite->picturePath().starts_with(kind); });
        if (!ofKind.empty()) return aimAtOneOf(ofKind);
    }
    return kScreen.centre();
}

Vec2 Masher::aimAtOneOf(const std::vector<Sprite*>& sprites) {
    const Sprite& sprite = *sprites[below(int(sprites.size()))];
    // Picks the point in the sprite's own coordinates, edges included, and then transforms it, so
    // that it also hits sprites that are turned or scaled.
    return sprite.toWorld().apply(
        {sprite.size().width * float(below(101)) / 100, sprite.size().height * float(below(101)) / 100});
}

} // namespace support
