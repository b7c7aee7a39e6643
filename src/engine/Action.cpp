/*
 * Builds timed changes to a node from a few parts. Each factory returns an Action whose `start`
 * makes a fresh Motion, so every run has its own progress. Run passes the time of a frame to its
 * Motion: a Tween turns it into a progress value for its function, and a Chain hands what one step
 * leaves over to the next. An empty result from `advance` means still busy; a number means ended,
 * with that much time unused.
 */
#include "engine/Action.h"

#include <cmath>
#include <numbers>

#include "engine/Sprite.h"

namespace engine {
namespace {

using Apply = std::function<void(Node&, float)>;

/// A step of fixed length.
class Tween : public Motion {
public:
    Tween(Seconds duration, Apply apply) : duration(duration), apply(std::move(apply)) {}

    std::optional<Seconds> advance(Node& node, Seconds time, const bool&) override {
        elapsed += time;
        // Ten steps of 0.1 add up to slightly less than 1; the tolerance lets them end a step of
        // length 1. A duration of 0 ends on the first call.
        if (elapsed + kTimeTolerance < duration) {
            apply(node, float(elapsed / duration));
            return std::nullopt;
        }
        apply(node, 1);
        // An end accepted within the tolerance would otherwise leave a tiny negative time for the
        // next step.
        return std::max(0.0, elapsed - duration);
    }

private:
    Seconds duration;
    Seconds elapsed = 0;
    Apply apply; // Its own copy, so it may remember things between frames.
};

/// Steps that follow one another, each started when its turn comes.
class Chain : public Motion {
public:
    Chain(std::vector<Action> steps, bool repeats) : steps(std::move(steps)), repeats(repeats) {}

    std::optional<Seconds> advance(Node& node, Seconds time, const bool& stopped) override {
        // `stopped` is a reference and is read again before each step, so a callback that stops
        // the run keeps later steps from starting.
        while (index < steps.size() && !stopped) {
            if (!current) current = steps[index].start();
            const auto leftOver = current->advance(node, time, stopped);
            if (!leftOver) return std::nullopt;
            time = *leftOver;
            current.reset();
            // A repeating chain leaves this loop only when a step is still busy or the run is
            // stopped, so steps that take no time would spin here.
            if (++index == steps.size() && repeats) index = 0;
        }
        return time;
    }

private:
    std::vector<Action> steps;
    bool repeats;
    size_t index = 0;
    std::unique_ptr<Motion> current;
};

/// A swing round 0 with a period of 0.3 that starts at -1 and dies away by t = 1.
float springBack(float t) {
    constexpr float kPeriod = 0.3f;
    return -std::exp2(-10 * t) * std::cos(2 * std::numbers::pi_v<float> * t / kPeriod);
}

/// A ball that is dropped from 0, lands on 1, and hops three more times, each half as long as the one before.
float bounce(float t) {
    constexpr float kLength = 2.75f;
    float middle = 0, halfHop = 1;
    const float time = t * kLength;
    // Each pass moves on to the next, shorter hop. For t = 0.5, time is 1.375, past the first edge
    // at 1, so middle = 1.5, halfHop = 0.5 and the result is about 0.766.
    while (time > middle + halfHop && halfHop > 0.125f) {
        middle += halfHop * 1.5f;
        halfHop /= 2;
    }
    return 1 - halfHop * halfHop + (time - middle) * (time - middle);
}

float eased(Ease ease, float t) {
    switch (ease) {
        case Ease::ElasticOut:
            return 1 + springBack(t);
        case Ease::ElasticInOut:
            // The first half is the second one turned round; both give 0.5 at t = 0.5, so there is
            // no jump.
            return t < 0.5f ? -springBack(1 - 2 * t) / 2 : 1 + springBack(2 * t - 1) / 2;
        case Ease::BounceInOut:
            return t < 0.5f ? (1 - bounce(1 - 2 * t)) / 2 : (1 + bounce(2 * t - 1)) / 2;
        case Ease::None:
            break;
    }
    return t;
}

/// Takes a property from its value at the start of the step to exactly `target`.
template <class Value, class Get, class Set>
Action change(Seconds duration, Value target, Get get, Set set, Ease ease = Ease::None) {
    return during(duration, [=, from = std::optional<Value>()](Node& node, float t) mutable {
        // Read on the first call, not when the action is built, so a step in a sequence sets out
        // from where the one before left the node.
        if (!from) from = std::invoke(get, node);
        // At t = 1 the target is set directly, as the spring has not quite died away by then.
        // Whole-number properties are cut: halfway from 255 to 0 gives 127.
        std::invoke(set, node, t == 1 ? target : Value(*from + (target - *from) * eased(ease, t)));
    });
}

} // namespace

void Run::advance(Node& node, Seconds time) {
    begun = true;
    // The test is whether there is a number at all, so a leftover of 0 also ends the run.
    if (!stopped && motion->advance(node, time, stopped)) stopped = true;
}

Action during(Seconds duration, Apply apply) {
    return {[duration, apply = std::move(apply)] { return std::make_unique<Tween>(duration, apply); }};
}

Action moveTo(Seconds duration, Vec2 target, Ease ease) {
    return change(duration, target, &Node::position, &Node::setPosition, ease);
}

Action rotateTo(Seconds duration, float degrees) {
    return change(duration, degrees, &Node::rotation, &Node::setRotation);
}

Action rotateBy(Seconds duration, float degrees) {
    return during(duration, [degrees, from = std::optional<float>()](Node& node, float t) mutable {
        // Drops whole turns but keeps the sign: a quarter turn from 725 runs from 5 to 95.
        if (!from) from = std::fmod(node.rotation(), 360.f);
        node.setRotation(*from + degrees * t);
    });
}

Action scaleTo(Seconds duration, Vec2 factors) {
    return change(duration, factors, &Node::scale, [](Node& node, Vec2 scale) { node.setScale(scale); });
}

Action scaleTo(Seconds duration, float factor) {
    return scaleTo(duration, {factor, factor});
}

Action skewTo(Seconds duration, Vec2 degrees) {
    return change(duration, degrees, &Node::skew, &Node::setSkew);
}

Action fadeIn(Seconds duration) {
    return change(duration, kOpaque, &Node::opacity, &Node::setOpacity);
}

Action fadeOut(Seconds duration) {
    return change(duration, 0, &Node::opacity, &Node::setOpacity);
}

Action delay(Seconds duration) {
    return during(duration, [](Node&, float) {});
}

Action call(std::function<void()> callback) {
    // With no duration it runs once, on the first advance, and passes all the time on.
    return during(0, [callback = std::move(callback)](Node&, float) { callback(); });
}

Action animate(std::vector<Frame> frames, Seconds perFrame) {
    const Seconds duration = perFrame * double(frames.size());
    return during(duration, [frames = std::move(frames)](Node& node, float t) {
        constexpr float kNudge = 1e-4f; // A frame that falls due on this very step is shown.
        // With 4 frames, t = 0.25 gives index 1; t = 1 gives 4, which is held to the last frame,
        // 3.
        const auto index = size_t(t * float(frames.size()) + kNudge);
        dynamic_cast<Sprite&>(node).setFrame(frames[std::min(index, frames.size() - 1)]);
    });
}

Action sequence(std::vector<Action> steps) {
    return {[steps = std::move(steps)] { return std::make_unique<Chain>(steps, false); }};
}

Action forever(Action action) {
    // The action is started afresh in each round, so it reads its starting values again.
    return {[action = std::move(action)] { return std::make_unique<Chain>(std::vector{action}, true); }};
}

} // namespace engine
