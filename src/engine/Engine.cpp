#include "engine/Engine.h"

#include <utility>

#include "engine/Application.h"

namespace engine {
namespace {

constexpr int kMostStepsAtOnce = 4;

} // namespace

Engine::Engine(Platform& platform, const std::filesystem::path& assetFolder, const std::filesystem::path& dataFolder)
    : platform(platform),
      assets(assetFolder),
      audio(platform.speaker(), assets),
      store(dataFolder),
      generator(platform.randomSeed()) {
    instance = this;
}

Engine::~Engine() {
    stage.clear(); // A scene may still stop a sound as it goes.
    instance = nullptr;
}

bool Engine::launch() {
    const bool hasLaunched = Application::current().launch();
    stage.advance(0);
    return hasLaunched;
}

void Engine::createView(const std::string& name) {
    platform.createView(name, Application::current().surfaceFormat());
}

Vec2 Engine::toDesignPoint(Vec2 viewPoint) const {
    const Size view = platform.viewSize();
    const float x = viewPoint.x * (visibleSize_.width / view.width);
    const float y = visibleSize_.height - viewPoint.y * (visibleSize_.height / view.height);
    // A pointer dragged out of the window must not reach what waits off the screen.
    return {std::clamp(x, 0.f, visibleSize_.width), std::clamp(y, 0.f, visibleSize_.height)};
}

void Engine::touch(Touch touch) {
    if (!isLooping && !touch.isLast()) return;
    touch.point = toDesignPoint(touch.point);

    // The game counts moves (a saw cut takes fifty), so a fast mouse must not give more than one a frame.
    const auto previous = std::find_if(waitingTouches.rbegin(), waitingTouches.rend(),
                                       [&](const Touch& other) { return other.finger == touch.finger; });
    if (touch.phase == Touch::Phase::Moved && previous != waitingTouches.rend() && previous->phase == touch.phase) {
        *previous = touch;
    } else {
        waitingTouches.push_back(touch);
    }
}

void Engine::advance(Seconds elapsed) {
    unusedTime = std::min(unusedTime + elapsed, kMostStepsAtOnce * frameInterval_);
    while (isLooping && unusedTime + kTimeTolerance >= frameInterval_) {
        unusedTime -= frameInterval_;
        step();
    }
    store.advance(elapsed);
}

void Engine::step() {
    for (const Touch& touch : std::exchange(waitingTouches, {})) stage.handle(touch);
    stage.advance(frameInterval_);
}

void Engine::startFrameLoop() {
    isLooping = true;
    unusedTime = 0;
}

void Engine::enterBackground() {
    Application::current().enterBackground();
    store.flush(); // A program in the background may be ended without notice.
}

void Engine::enterForeground() {
    Application::current().enterForeground();
}

} // namespace engine
