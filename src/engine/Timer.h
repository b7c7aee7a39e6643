#pragma once

#include <functional>

#include "engine/Node.h"

namespace engine {

/// Calls back at an interval, or once. It runs as an action of its owner, so it waits for the owner's scene to run and
/// ends with it. The callback may cancel it.
class Timer {
public:
    Timer(Node& owner, std::function<void()> callback) : owner(owner), callback(std::move(callback)) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { cancel(); }

    /// A timer that is already running keeps its phase.
    void every(Seconds interval) { start(forever(tickAfter(interval))); }
    void once(Seconds wait) { start(tickAfter(wait)); }

    void cancel() {
        if (const auto running = run.lock()) running->stop();
    }

private:
    Action tickAfter(Seconds wait) const { return sequence(delay(wait), call(callback)); }

    void start(const Action& action) {
        const auto running = run.lock();
        if (!running || running->isOver()) run = owner.run(action);
    }

    Node& owner;
    std::function<void()> callback;
    std::weak_ptr<Run> run;
};

} // namespace engine
