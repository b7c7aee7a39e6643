/*
 * Holds the running scene and, during a change, the incoming one. A request builds the next scene,
 * advance counts the fade and hands over, and draw lays the incoming scene over the running one
 * with growing opacity. A factory that returns null leaves the running scene in place.
 */
#include "engine/Stage.h"

#include "engine/Canvas.h"

namespace engine {

bool Stage::replace(const SceneFactory& build, Seconds crossFade) {
    if (isChanging()) return false;
    incoming = build();
    fadeLength = crossFade;
    fadeElapsed = 0;
    return isChanging();
}

void Stage::handle(const Touch& touch) {
    if (running_ && !isChanging()) running_->handle(touch);
}

void Stage::releaseKey(int keyCode) {
    if (const auto& scene = incoming ? incoming : running_) scene->layer().keyReleased(keyCode);
}

void Stage::advance(Seconds time) {
    // Tested before time is added, so a finished fade can still be drawn once, and a change of
    // zero length ends here before draw could divide by fadeLength.
    if (incoming && fadeElapsed + kTimeTolerance >= fadeLength) running_ = std::move(incoming);
    if (incoming) {
        fadeElapsed += time;
        incoming->advanceActions(time);
    }
    if (running_) running_->advanceActions(time);
}

void Stage::draw(Canvas& canvas) const {
    if (running_) drawTree(*running_, canvas);
    if (!incoming || fadeElapsed == 0) return;
    canvas.beginOverlay();
    drawTree(*incoming, canvas);
    canvas.endOverlay(int(kOpaque * std::min(1.0, fadeElapsed / fadeLength)));
}

void Stage::clear() {
    incoming.reset();
    running_.reset();
}

} // namespace engine
