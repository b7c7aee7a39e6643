// The player's way through the menus, the till and the aisles. PlayerInInterlude.cpp has the rest.

#include "support/Player.h"

#include "game/checkout/CheckoutScene.h"
#include "game/checkout/ItemCatalogue.h"
#include "game/menus/ResultScreens.h"
#include "game/shopping/CustomerShoppingScene.h"
#include "game/upkeep/RecyclingScene.h"
#include "game/upkeep/ShoppingScene.h"

namespace support {
namespace {

using namespace game;

// An item left of this x is not yet dragged to the bag.
constexpr float kClearOfCalculator = 260;
constexpr int kMoment = 6;

// The number is the file name: "demands/12.png" gives 12. A name that does not begin with a number
// makes stoi throw.
int numberIn(const Sprite& sprite) {
    return std::stoi(std::filesystem::path(sprite.picturePath()).stem());
}

} // namespace

// The order matters: a change of screens is waited out first, then the pop-up is closed, and only
// then does the screen decide on the move. Each branch advances at least one frame, which
// playUntil() needs to reach its limit.
void Player::act() {
    if (rig.game.stage.isChanging()) return rig.settle();
    if (rig.find("buttons/savetime/close.png")) return rig.tap("buttons/savetime/close.png");
    if (rig.isOn<CheckoutScene>()) return actAtTill();
    if (rig.isOn<CustomerShoppingScene>()) return actInAisles();
    if (rig.isOn<ShoppingScene>()) return actInUpkeep();
    if (rig.isOn<RecyclingScene>()) return actAtRecycling();
    throw std::runtime_error("the player has come to a menu, and not to what was expected");
}

// Time is counted in game frames, not on a real clock: 900 s are 54000 frames. The condition is
// checked before each move, so nothing is touched if it already holds.
void Player::playUntil(const std::function<bool()>& condition, Seconds limit) {
    for (const long last = rig.frames + long(limit * 60); !condition(); act()) {
        if (rig.frames >= last) throw std::runtime_error(formatted("played for %g s in vain", limit));
    }
}

void Player::finishLevel() {
    playUntilOn<ResultScreen>();
}

// In the menus

void Player::follow(std::string_view picture) {
    rig.tap(picture);
    rig.settle();
}

void Player::chooseMode(const Mode& mode) {
    follow("main/play.png");
    // Modes are told apart by address, so a copy of directMode would open the other one.
    rig.tap(&mode == &directMode ? "sceneselection/1.png" : "sceneselection/2.png");
    rig.waitUntil([this] { return !rig.find("sceneselection/bg.png"); });
}

void Player::tapLevel(int level) {
    const std::string picture = formatted("selectionScene/%d.png", level);
    rig.wait(1);
    // The position is read again after each turn, since the whole list slides. A level at x = 1400
    // lies to the right and takes the first arrow, one at -500 takes the last.
    for (float x = rig.middleOf(picture).x; x < 0 || x > 960; x = rig.middleOf(picture).x) {
        const auto arrows = rig.all("selectionScene/arrow.png");
        rig.tap(Rig::middleOf(x > 0 ? *arrows.front() : *arrows.back()));
        rig.wait(1);
    }
    follow(picture);
}

void Player::startLevel(const Mode& mode, int level) {
    store().set(mode.keys.openLevel, 45); // No interlude is due with this value.
    chooseMode(mode);
    store().set(mode.keys.openLevel, level);
    tapLevel(level);
}

// At the till

Lines Player::keysFor(std::string_view entry) {
    Lines keys{"cancel"};
    // "12.5" becomes cancel, 1, 2, dot, 5. The leading cancel clears whatever an earlier hand has
    // typed.
    for (const char key : entry) keys.push_back(key == '.' ? "dot" : std::string(1, key));
    return keys;
}

void Player::pressKey(const std::string& name) {
    rig.tap(pictureOfKey(name));
}

void Player::type(std::string_view entry) {
    for (const std::string& name : keysFor(entry)) pressKey(name);
}

// With several items in view there is no telling which one is to be priced, so that gives null,
// just as none does.
Sprite* Player::itemOnBelt() const {
    const auto items = rig.all("counterScene/bagItems/*");
    return items.size() == 1 ? items.front() : nullptr;
}

std::string Player::priceOf(const Sprite& item) {
    return std::string(ItemCatalogue::priceText(numberIn(item)));
}

// Needs a bag of that name to be on screen; the last one in the tree is taken.
Vec2 Player::bagOpening() const {
    auto bags = rig.all("counterScene/shoppingbag1.png");
    std::erase_if(bags, [](Sprite* bag) { return bag->name() != "shoppingbag"; }); // Those on their way out.
    return bags.back()->toWorld().apply({70, 220});
}

std::vector<Sprite*> Player::notesOnCounter() const {
    auto notes = rig.all("counterScene/cashBox/*");
    // Only notes lying directly on the screen count, and only up to y = 199, with a little room
    // for rounding.
    std::erase_if(notes, [this](Sprite* note) { return note->parent() != &rig.screen() || note->y() > 199.01f; });
    std::erase_if(notes, [](Sprite* note) { return note->picturePath().ends_with("cashBox.png"); });
    return notes;
}

void Player::actAtTill() {
    const Sprite* item = itemOnBelt();
    const auto notes = notesOnCounter();
    if (item) {
        // Bagging takes the item out of the tree, and it is still asked for its parent afterwards.
        const auto held = item->shared_from_this();
        const std::string price = priceOf(*item);
        type(price);
        pressKey("plus");
        rig.tap(kNothingThere); // An item that was left behind the calculator goes back to the scanner.
        rig.waitUntil([&] { return item->x() > kClearOfCalculator; });
        rig.drag(Rig::middleOf(*item), bagOpening());
        rig.wait(0.6);
        // An item that missed the bag still has a parent. It is not reported, and the next move
        // tries again.
        if (!item->parent() && onItemBagged) onItemBagged(std::stof(price));
    } else if (!notes.empty()) {
        rig.tap(Rig::middleOf(*notes.front()));
    } else {
        rig.tap(kNothingThere);
        // The tap may itself have led off this screen, and then there would be no key to press.
        if (rig.isOn<CheckoutScene>()) pressKey("CashReceived");
        rig.step(kMoment);
    }
}

// In the aisles

std::vector<int> Player::shoppingList() const {
    std::vector<int> numbers;
    for (const Sprite* icon : rig.all("demands/*")) {
        if (icon->parent() != &rig.screen()) numbers.push_back(numberIn(*icon));
    }
    return numbers;
}

Sprite& Player::shelfItem(int number) const {
    return *rig.find(ItemCatalogue::shelfPicture(number));
}

Vec2 Player::cart() const {
    return Rig::middleOf(*rig.all("scene1/cart.png").back());
}

// Within reach means x between 120 and 740. A thing at x = 1500 has the forward button held until
// it has come below 740. A change of screens also ends the walk, so callers must check for that
// before they touch the thing.
void Player::walkTo(const Node& thing) {
    const auto held = thing.shared_from_this();
    const auto isInReach = [&] { return thing.worldPosition().x > 120 && thing.worldPosition().x < 740; };
    rig.tap(kNothingThere); // Ends a walk, or a drag, that a lost touch has left going.
    if (isInReach() || rig.game.stage.isChanging()) return;
    rig.press(rig.middleOf(thing.worldPosition().x > 480 ? "forward.png" : "backward.png"));
    rig.waitUntil([&] { return isInReach() || rig.game.stage.isChanging(); });
    rig.lift();
}

void Player::fetch(int number) {
    const auto item = keep(&shelfItem(number));
    walkTo(*item);
    if (!rig.game.stage.isChanging()) rig.drag(Rig::middleOf(*item), cart());
}

void Player::actInAisles() {
    const std::vector<int> wanted = shoppingList();
    // The lowest number goes first, so the route does not depend on the order of the icons.
    if (!wanted.empty()) return fetch(std::ranges::min(wanted));
    rig.tap(kNothingThere);
    rig.step(kMoment);
}

} // namespace support
