#pragma once

#include <functional>

#include "engine/Scene.h"

namespace engine {

using SceneFactory = std::function<std::shared_ptr<Scene>()>;

/// Runs one scene and replaces it by the next, between two frames, at once or through a cross-fade.
class Stage {
public:
    /// Builds the next scene now, while the running one still exists. The first request stands: until that change is
    /// complete, another is refused and its scene is never built.
    bool replace(const SceneFactory& build, Seconds crossFade = 0);
    /// From the request for the next scene until the old one has gone.
    bool isChanging() const { return incoming != nullptr; }
    /// The scene that has the stage; during a change, the one that is leaving.
    Scene* running() const { return running_.get(); }

    /// Nobody gets touches during a change.
    void handle(const Touch& touch);
    void releaseKey(int keyCode);
    void advance(Seconds time);
    void draw(Canvas& canvas) const;
    /// Lets go of all scenes.
    void clear();

private:
    std::shared_ptr<Scene> running_;
    std::shared_ptr<Scene> incoming;
    Seconds fadeLength = 0;
    Seconds fadeElapsed = 0;
};

} // namespace engine
