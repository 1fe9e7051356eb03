// Game time for code that is not a node: interval timers, and the queue of work for the game thread's next tick.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {

// The length of every game step. Battle rules count frames, so it never varies.
inline constexpr float kStepSeconds = 0.025f;

// Counts steps toward an interval.
class Countdown {
public:
    explicit Countdown(float interval) : interval_(interval) {}

    // The time gathered since the last firing once the interval is reached, else 0.
    float advance(float dt);

private:
    float interval_;
    double elapsed_ = 0;
};

class Scheduler {
public:
    // Calls back each `interval` seconds with the time that has passed.
    Subscription every(float interval, std::function<void(float)> callback);
    Subscription after(float delay, std::function<void()> callback);

    // Runs `work` on the game thread at the end of a step. Safe from any thread.
    void nextTick(std::function<void()> work);

    // Fires the timers that are due, then the queued work. What that work queues waits for the following step.
    void step(float dt);

private:
    struct Timer;
    Subscription add(float interval, bool repeats, std::function<void(float)> callback);

    std::vector<Weak<Timer>> timers_;
    std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;
};

Scheduler& scheduler();

}  // namespace engine
