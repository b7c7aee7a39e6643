#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node;
struct Frame;

using Seconds = double;

/// Durations are not whole multiples of the frame in binary; a step this close to its end has ended.
inline constexpr Seconds kTimeTolerance = 1e-6;

/// An action in progress: it remembers how far it has come.
class Motion {
public:
    virtual ~Motion() = default;
    /// Uses up `time`. Once it has ended it returns the time that it did not need. A callback may set `stopped`.
    virtual std::optional<Seconds> advance(Node& node, Seconds time, const bool& stopped) = 0;
};

/// A description of something that a node does over time. It is a value: compose it, copy it, run it on many nodes.
struct Action {
    std::function<std::unique_ptr<Motion>()> start;
};

/// One action on one node, from `Node::run` until it ends or is stopped.
class Run {
public:
    explicit Run(const Action& action) : motion(action.start()) {}

    void advance(Node& node, Seconds time);
    void stop() { stopped = true; }
    bool hasBegun() const { return begun; }
    bool isOver() const { return stopped; }

private:
    std::unique_ptr<Motion> motion;
    bool begun = false;
    bool stopped = false;
};

enum class Ease { None, ElasticInOut, ElasticOut, BounceInOut };

Action moveTo(Seconds duration, Vec2 target, Ease ease = Ease::None);
Action rotateTo(Seconds duration, float degrees);
Action rotateBy(Seconds duration, float degrees);
Action scaleTo(Seconds duration, Vec2 factors);
Action scaleTo(Seconds duration, float factor);
Action skewTo(Seconds duration, Vec2 degrees);
Action fadeIn(Seconds duration);
Action fadeOut(Seconds duration);
Action delay(Seconds duration);
Action call(std::function<void()> callback);
/// Shows the frames once, in order, on a sprite.
Action animate(std::vector<Frame> frames, Seconds perFrame);
/// Calls `apply` in every frame with the progress, from 0 to exactly 1.
Action during(Seconds duration, std::function<void(Node&, float)> apply);

Action sequence(std::vector<Action> steps);
template <class... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}
/// The action must take some time.
Action forever(Action action);

} // namespace engine
