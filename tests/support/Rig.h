#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Label.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/TempFolder.h"

namespace support {

using namespace engine;
using Lines = std::vector<std::string>;

inline constexpr Rect kScreen{{0, 0}, {960, 640}};

/// The whole game on the headless platform, with the real baked pictures, an empty store and a virtual clock. It gives
/// a test what a player has: fingers, time, and a view of what is shown. It starts on the title screen.
class Rig {
public:
    explicit Rig(std::uint32_t seed = 1);
    ~Rig();

    // Time

    void step(int count = 1);
    void wait(Seconds time);
    /// Throws if the condition does not come true in time.
    void waitUntil(const std::function<bool()>& condition, Seconds limit = 30);
    /// Lets a scene change finish.
    void settle();

    // Fingers, at design points. `send` only queues; the others let one frame pass after each event.

    void send(Touch::Phase phase, Vec2 point, FingerId finger = 0);
    void press(Vec2 point, FingerId finger = 0);
    void move(Vec2 point, FingerId finger = 0);
    void lift(FingerId finger = 0);
    void cancel(FingerId finger = 0);
    void tap(Vec2 point);
    void tap(std::string_view picture) { tap(middleOf(picture)); }
    /// Two fingers land, and then lift, within the same frames.
    void tapTogether(Vec2 first, Vec2 second);
    void drag(Vec2 from, Vec2 to);

    // The view. A picture is named by its path; a '*' at the end stands for any rest.

    template <class Screen>
    bool isOn() const {
        return dynamic_cast<const Screen*>(&screen()) != nullptr;
    }
    Layer& screen() const { return game.stage.running()->layer(); }
    /// The sprites that are not hidden, on the screen or off it, from back to front.
    std::vector<Sprite*> all(std::string_view picture) const;
    Sprite* find(std::string_view picture) const;
    /// The middle of that sprite on the screen. Throws if there is none.
    Vec2 middleOf(std::string_view picture) const;
    static Vec2 middleOf(const Node& node) { return node.toWorld().apply(node.size().centre()); }
    static bool isOnScreen(const Node* node) { return kScreen.contains(middleOf(*node)); }
    /// The texts of that sprite's labels, from the top down and from left to right.
    Lines textsOn(std::string_view picture) const;

    /// What the platform has been asked since the last call.
    Lines takeRequests();
    int timesAsked(const std::string& request) const;
    int timesLogged(const std::string& line) const;
    /// What the progress file holds for this key right now.
    int onDisk(const std::string& key) const;

    TempFolder dataFolder;
    platform::HeadlessPlatform machine;
    Engine game;
    Lines log;
    long frames = 0;
    /// Called after every frame.
    std::function<void()> onFrame;

private:
    std::time_t startOfClock;
    std::map<FingerId, Vec2> fingers;
};

} // namespace support
