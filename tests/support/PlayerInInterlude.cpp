// The player's way through the upkeep stage and the recycling stage. Wherever a hint hand is shown, the tool goes to
// its fingertip and nowhere else.

#include "support/Player.h"

namespace support {
namespace {

constexpr const char* kHammer = "repair scene/s1/hammer.png";
constexpr const char* kFlame = "repair scene/s1/fire.png";
constexpr const char* kSaw = "repair scene/s2/saw.png";
constexpr const char* kBottle = "repair scene/s3/spry-bottle.png";
constexpr const char* kPumpHandle = "repair scene/s5/handlePump.png";

// Half of the fifty moves that a cut takes, so the player lets go midway and has to find the patch
// again, by then without a hint hand.
constexpr int kSawStrokes = 25;

/// The numbered pictures of a folder.
std::vector<Sprite*> numbered(const Rig& rig, const std::string& folder) {
    auto sprites = rig.all(folder + "*");
    // Looks at the first character after the folder: "dustBin/6.png" stays, "dustBin/bin1.png"
    // goes.
    std::erase_if(sprites, [&](Sprite* sprite) { return !std::isdigit(sprite->picturePath()[folder.size()]); });
    return sprites;
}

} // namespace

std::vector<Sprite*> Player::garbage() const {
    return numbered(rig, "dustBin/");
}

// A point in the bin's own coordinates, turned into a place on the screen. The bin must be shown.
Vec2 Player::dustbinMouth() const {
    return rig.find("dustBin/bin1.png")->toWorld().apply({194, 264});
}

Sprite* Player::pulsingToolButton() {
    // A pulsing button can pass through scale 1 in a single frame, so one look could miss it. Each
    // look costs a frame, even when nothing is found.
    for (int look = 0; look < 2; ++look) {
        rig.step();
        for (Sprite* button : numbered(rig, "repair scene/grid/")) {
            if (button->scale().x != 1) return button;
        }
    }
    return nullptr;
}

Sprite* Player::shownTool() const {
    for (const char* picture : {kHammer, kFlame, kSaw, kBottle, kPumpHandle}) {
        if (Sprite* tool = rig.find(picture)) return tool;
    }
    return nullptr;
}

/// What still looks broken, or is still crawling.
std::optional<Vec2> Player::targetWithoutHint(const Sprite& tool) const {
    std::vector<Sprite*> targets;
    if (tool.picturePath() == kSaw) targets = rig.all("repair scene/s2/damage*");
    if (tool.picturePath() == kBottle) targets = numbered(rig, "repair scene/s3/");
    for (const Sprite* target : targets) {
        // Mended or beaten targets may stay in the tree while they shrink, so anything below half
        // size counts as done.
        if (Rig::isOnScreen(target) && target->scale().x >= 0.5f) return Rig::middleOf(*target);
    }
    const Sprite* lastPost = rig.find("repair scene/s1/r5.png");
    if (tool.picturePath() == kHammer && lastPost && Rig::isOnScreen(lastPost) && lastPost->rotation() != 0) {
        // The middle of the post's upper end, wherever its tilt has put it.
        return lastPost->toWorld().apply({lastPost->size().width / 2, lastPost->size().height});
    }
    return std::nullopt;
}

void Player::useTool(const Sprite& tool, Vec2 target) {
    if (tool.picturePath() == kPumpHandle) return rig.tap(target);
    rig.press(Rig::middleOf(tool));
    // The saw's moves alternate between the target and one unit to its right: stroke 25 goes to
    // +1, stroke 24 to the target itself. The other tools need a single move.
    for (int stroke = tool.picturePath() == kSaw ? kSawStrokes : 1; stroke > 0; --stroke) {
        rig.move(target + Vec2{float(stroke % 2), 0});
    }
    rig.lift();
}

// One move per call, in order of urgency: leave, clear garbage, choose a tool, use it. Garbage
// comes before tools because there is nothing to look for once it lies about.
void Player::actInUpkeep() {
    if (rig.find("next.png")) return follow("next.png");
    if (const auto pieces = garbage(); !pieces.empty()) {
        const auto piece = keep(pieces.front());
        walkTo(*piece);
        rig.drag(Rig::middleOf(*piece), dustbinMouth());
        return rig.wait(0.6);
    }
    if (const Sprite* button = pulsingToolButton()) return rig.tap(Rig::middleOf(*button));

    // Looked up only now, because the search for a pulsing button has advanced the game and older
    // pointers might be stale.
    const Sprite* tool = shownTool();
    const auto hands = rig.all("counterScene/hand.png");
    if (!tool) return;
    if (!hands.empty()) return useTool(*tool, fingertipOf(takesRightTargetFirst ? *hands.back() : *hands.front()));
    if (const auto target = targetWithoutHint(*tool)) return useTool(*tool, *target);
    // No target yet, so the tap merely lets time pass.
    rig.tap(kNothingThere);
}

void Player::actAtRecycling() {
    if (rig.find("next.png")) return follow("next.png");
    auto pieces = garbage();
    const auto bins = rig.all("recyclingScene/binCover.png");
    // Chosen by the number of pieces left, which changes with each throw, so the bins take turns:
    // with two bins, 7 pieces give the second and 6 the first. It must be worked out before the
    // pieces off screen are dropped from the list.
    const Vec2 bin = Rig::middleOf(*bins[pieces.size() % bins.size()]);
    std::erase_if(pieces, std::not_fn(Rig::isOnScreen));
    pieces.empty() ? rig.tap(bin) : rig.drag(Rig::middleOf(*pieces.front()), bin);
    // Gives the throw time to end, since no other piece can be picked up during it.
    rig.wait(0.6);
}

} // namespace support
