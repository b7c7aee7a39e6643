#pragma once

#include "game/common/Mode.h"
#include "support/Rig.h"

namespace support {

/// No screen has anything to touch here.
inline constexpr Vec2 kNothingThere{300, 570};

/// Plays the game by looking and touching, and by nothing else. It remembers nothing between moves, so it can take
/// over wherever a test, or a child, has left off.
class Player {
public:
    explicit Player(Rig& rig) : rig(rig) {}

    /// Makes the one move that the screen calls for, in a level or in the interlude.
    void act();
    /// Throws if the condition does not come true in time.
    void playUntil(const std::function<bool()>& condition, Seconds limit = 900);
    template <class Screen>
    void playUntilOn() {
        playUntil([this] { return rig.isOn<Screen>() && !rig.game.stage.isChanging(); });
    }
    /// Until a win screen or a lost screen stands.
    void finishLevel();

    // In the menus

    /// From the title screen, which may lead into the interlude.
    void chooseMode(const game::Mode& mode);
    /// On a level list, turning the pages as needed.
    void tapLevel(int level);
    /// From the title screen, with the store set so that this level is the highest open one.
    void startLevel(const game::Mode& mode, int level);
    /// Taps a button that changes the screen, and waits for that.
    void follow(std::string_view picture);

    // At the till

    static std::string pictureOfKey(const std::string& name) { return "counterScene/calculator/" + name + ".png"; }
    /// The names of the keys that clear the entry and type this one.
    static Lines keysFor(std::string_view entry);
    void pressKey(const std::string& name);
    void type(std::string_view entry);
    /// Once the customer stands at the till: the item that is to be priced.
    Sprite* itemOnBelt() const;
    /// What its tag says.
    static std::string priceOf(const Sprite& item);
    Vec2 bagOpening() const;
    std::vector<Sprite*> notesOnCounter() const;

    // In the aisles

    /// The item numbers that the list still shows.
    std::vector<int> shoppingList() const;
    Sprite& shelfItem(int number) const;
    Vec2 cart() const;
    /// Holds a walk button until the thing is within easy reach.
    void walkTo(const Node& thing);
    void fetch(int number);

    // In the interlude

    static Vec2 fingertipOf(const Sprite& hand) { return hand.position() + Vec2{-42, -40}; }
    std::vector<Sprite*> garbage() const;
    Vec2 dustbinMouth() const;

    /// Which of two hint hands is followed first.
    bool takesRightTargetFirst = false;
    /// Is told the price of each item that goes into a bag.
    std::function<void(float)> onItemBagged;

private:
    void actAtTill();
    void actInAisles();
    void actInUpkeep();
    void actAtRecycling();
    Sprite* pulsingToolButton();
    Sprite* shownTool() const;
    std::optional<Vec2> targetWithoutHint(const Sprite& tool) const;
    void useTool(const Sprite& tool, Vec2 target);

    Rig& rig;
};

} // namespace support
