/*
 * Runs the whole game without a window or real time, and gives tests hands and eyes. Time passes
 * only in step(), which moves the clock and the game on by a sixtieth of a second; press, move,
 * lift and the like send a touch and then step once. Sprites are found by the path of their
 * picture in the visible part of the tree, and what the game asks of its platform is read from the
 * machine's journal.
 */
#include "support/Rig.h"

#include <cmath>
#include <fstream>
#include <utility>

#include "engine/Application.h"
#include "engine/Log.h"
#include "game/shopping/CustomerShoppingScene.h"
#include "game/upkeep/RecyclingScene.h"
#include "game/upkeep/ShoppingScene.h"

namespace support {
namespace {

constexpr int kFramesPerSecond = 60;

// Lets the seed be set inside the initialiser list, before the game's constructor gets to see the
// machine.
Platform& seeded(platform::HeadlessPlatform& machine, std::uint32_t seed) {
    machine.fixedSeed = seed;
    return machine;
}

bool matches(std::string_view path, std::string_view pattern) {
    return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}

void collect(Node& node, std::string_view pattern, std::vector<Sprite*>& found) {
    // Skips the children of a hidden node too. Parents are collected before their children and
    // siblings in order, which is what callers rely on when they take the first or the last match.
    if (!node.isVisible()) return;
    auto* sprite = node.size().width > 0 ? static_cast<Sprite*>(&node) : nullptr; // Nothing else has a size.
    if (sprite && matches(sprite->picturePath(), pattern)) found.push_back(sprite);
    for (const auto& child : node.children()) collect(*child, pattern, found);
}

/// A new run of the program would begin without these.
void forgetWhatOutlivesScreens() {
    for (game::Mode* mode : {&game::shopMode, &game::directMode}) {
        mode->levelInfo = std::make_unique<game::LevelInfo>();
        mode->servedCustomer = mode->cashEarned = mode->coinsEarned = 0;
    }
    game::CustomerShoppingScene::customersArray.clear();
    game::CustomerShoppingScene::allCustomersGridArray.clear();
    game::ShoppingScene::DustBinItemsArray.clear();
    game::RecyclingScene::fruitsArray.clear();
}

} // namespace

Rig::Rig(std::uint32_t seed)
    : machine(TOLVANE_ASSETS),
      game(seeded(machine, seed), TOLVANE_ASSETS, dataFolder.path),
      startOfClock(seed * 7919L) {
    // Clock, statics and log sink must all be in place before launch(), which already runs game
    // code.
    machine.fixedClock = startOfClock;
    forgetWhatOutlivesScreens();
    setLogSink([this](const std::string& line) { log.push_back(line); });
    startUp();
    game.launch();
}

// The sink holds a pointer to this rig, and the log outlives it.
Rig::~Rig() {
    setLogSink(nullptr);
}

// Read by hand: the game keeps the folder, so a second store could not open it.
int Rig::onDisk(const std::string& key) const {
    std::ifstream lines(dataFolder.path / "progress.ini");
    for (std::string line; std::getline(lines, line);) {
        // The equals sign is part of the comparison, so "coins" does not match "coinsTotal=5". A
        // missing key reads as 0, just like a stored zero.
        if (line.starts_with(key + "=")) return std::stoi(line.substr(key.size() + 1));
    }
    return 0;
}

void Rig::step(int count) {
    for (int i = 0; i < count; ++i) {
        // Whole seconds by integer division: frames 1 to 59 leave the clock at its start, frame 60
        // moves it on by one.
        machine.fixedClock = startOfClock + ++frames / kFramesPerSecond;
        game.advance(1.0 / kFramesPerSecond);
        if (onFrame) onFrame();
    }
}

void Rig::wait(Seconds time) {
    // Rounded, so that a product that falls just short of a whole number does not lose a frame:
    // 0.7 s are 42 frames.
    step(int(std::lround(time * kFramesPerSecond)));
}

void Rig::waitUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is checked before the first step, so one that already holds costs no frame.
    for (const long last = frames + long(limit * kFramesPerSecond); !condition(); step()) {
        if (frames >= last) throw std::runtime_error(formatted("waited %g s in vain", limit));
    }
}

void Rig::settle() {
    waitUntil([this] { return !game.stage.isChanging(); });
}

void Rig::send(Touch::Phase phase, Vec2 point, FingerId finger) {
    // Remembered so that lift() and cancel() end the touch where the finger last was.
    fingers[finger] = point;
    // Tests count y upwards and the platform downwards: on a screen 640 high, y = 600 is sent as
    // 40. No frame passes here, so several events can fall into one.
    game.touch({phase, finger, {point.x, machine.size.height - point.y}});
}

void Rig::press(Vec2 point, FingerId finger) {
    send(Touch::Phase::Began, point, finger);
    step();
}

void Rig::move(Vec2 point, FingerId finger) {
    send(Touch::Phase::Moved, point, finger);
    step();
}

void Rig::lift(FingerId finger) {
    send(Touch::Phase::Ended, fingers[finger], finger);
    step();
}

void Rig::cancel(FingerId finger) {
    send(Touch::Phase::Cancelled, fingers[finger], finger);
    step();
}

void Rig::tap(Vec2 point) {
    press(point);
    lift();
}

void Rig::tapTogether(Vec2 first, Vec2 second) {
    // Both fingers begin before the first step and end before the second, so the game gets each
    // pair within one frame.
    for (const auto phase : {Touch::Phase::Began, Touch::Phase::Ended}) {
        send(phase, first, 0);
        send(phase, second, 1);
        step();
    }
}

void Rig::drag(Vec2 from, Vec2 to) {
    press(from);
    move(to);
    lift();
}

std::vector<Sprite*> Rig::all(std::string_view picture) const {
    std::vector<Sprite*> found;
    collect(screen(), picture, found);
    return found;
}

Sprite* Rig::find(std::string_view picture) const {
    const auto found = all(picture);
    return found.empty() ? nullptr : found.front();
}

Vec2 Rig::middleOf(std::string_view picture) const {
    const Sprite* sprite = find(picture);
    if (!sprite) throw std::runtime_error(std::string(picture) + " is not shown");
    return middleOf(*sprite);
}

Lines Rig::textsOn(std::string_view picture) const {
    std::vector<const Label*> labels;
    for (const Sprite* holder : all(picture)) {
        for (const auto& child : holder->children()) {
            const auto* label = dynamic_cast<const Label*>(child.get());
            if (label && !label->text().empty()) labels.push_back(label);
        }
    }
    constexpr float kLineHeight = 20;
    // Sorts into reading order, in bands 20 high: labels at y = 45 and y = 50 both fall into band
    // 2 and go by x, while one at y = 70 falls into band 3 and comes before them.
    std::ranges::sort(labels, {}, [](auto* label) { return std::pair(-int(label->y() / kLineHeight), label->x()); });
    Lines texts;
    for (const Label* label : labels) texts.push_back(label->text());
    return texts;
}

Lines Rig::takeRequests() {
    // Leaves the journal empty, so timesAsked() counts afresh from here.
    return std::exchange(machine.journal, {});
}

int Rig::timesAsked(const std::string& request) const {
    return int(std::ranges::count(machine.journal, request));
}

int Rig::timesLogged(const std::string& line) const {
    return int(std::ranges::count(log, line));
}

} // namespace support
