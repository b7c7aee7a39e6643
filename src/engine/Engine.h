#pragma once

#include <random>

#include "engine/Audio.h"
#include "engine/Stage.h"
#include "engine/Store.h"

namespace engine {

/// Joins a platform to the application: it owns the stage and the services, and turns the host's time and input into
/// fixed steps. One exists at a time; the game reaches it through `current` and the short functions below.
class Engine {
public:
    Engine(Platform& platform, const std::filesystem::path& assetFolder, const std::filesystem::path& dataFolder);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& current() { return *instance; }

    // For the host.

    bool launch();
    /// Takes a touch in view coordinates (from the top left). It is delivered with the next step.
    void touch(Touch touch);
    void releaseKey(int keyCode) { stage.releaseKey(keyCode); }
    /// Runs the steps that fit into the time that has passed; after a stall, only a few.
    void advance(Seconds elapsed);
    void enterBackground();
    void enterForeground();
    Vec2 toDesignPoint(Vec2 viewPoint) const;

    // For the game.

    bool hasView() const { return platform.hasView(); }
    void createView(const std::string& name);
    /// Stretches a flat design area of this size over the whole view, unevenly if need be.
    void setExactFit(Size designSize) { visibleSize_ = designSize; }
    Size visibleSize() const { return visibleSize_; }
    void setFrameInterval(Seconds interval) { frameInterval_ = interval; }
    Seconds frameInterval() const { return frameInterval_; }
    void stopFrameLoop() { isLooping = false; }
    void startFrameLoop();
    std::mt19937& random() { return generator; }

    Platform& platform;
    Assets assets;
    Audio audio;
    Store store;
    Stage stage;

private:
    void step();

    static inline Engine* instance = nullptr;

    std::mt19937 generator;
    std::vector<Touch> waitingTouches;
    Size visibleSize_;
    Seconds frameInterval_ = 1;
    Seconds unusedTime = 0;
    bool isLooping = true;
};

inline Assets& assets() {
    return Engine::current().assets;
}

inline Audio& audio() {
    return Engine::current().audio;
}

inline Store& store() {
    return Engine::current().store;
}

inline Stage& stage() {
    return Engine::current().stage;
}

/// Draws with the engine's own generator, which is seeded anew for each run.
template <class T>
const T& randomElement(const std::vector<T>& list) {
    return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(Engine::current().random())];
}

} // namespace engine
