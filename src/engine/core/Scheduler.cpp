/*
 * Advances timers and runs queued work once per step. Timers are held weakly and belong to the
 * stepping thread, while the work queue has a mutex because other threads add to it. Each step
 * fires due timers, sweeps out dead ones and then runs the queue.
 */
#include "engine/core/Scheduler.h"

#include <utility>

namespace engine {

float Countdown::advance(float dt) {
    // Sums of 0.025 are not exact, and four steps must make 0.1 s.
    constexpr double kSlack = 1e-4;
    elapsed_ += dt;
    // The overshoot is handed out, not carried over: an interval of 0.03 in steps of 0.025 fires
    // at 0.05 and starts again from 0.
    return elapsed_ + kSlack < interval_ ? 0 : static_cast<float>(std::exchange(elapsed_, 0));
}

struct Scheduler::Timer {
    Countdown countdown;
    bool repeats;
    std::function<void(float)> callback;
};

Subscription Scheduler::every(float interval, std::function<void(float)> callback) {
    return add(interval, true, std::move(callback));
}

Subscription Scheduler::after(float delay, std::function<void()> callback) {
    return add(delay, false, [callback = std::move(callback)](float) { callback(); });
}

Subscription Scheduler::add(float interval, bool repeats, std::function<void(float)> callback) {
    auto timer = std::make_shared<Timer>(Timer{Countdown(interval), repeats, std::move(callback)});
    timers_.push_back(timer);
    return Subscription(timer);
}

void Scheduler::nextTick(std::function<void()> work) {
    const std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(work));
}

void Scheduler::step(float dt) {
    // The count is fixed first, so a timer added by a callback waits for the next step. Indexing
    // survives the reallocation such an addition may cause.
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
        // This reference keeps the timer alive through its callback, even if the callback drops
        // the subscription.
        const Ref<Timer> timer = timers_[i].lock();
        const float elapsed = timer ? timer->countdown.advance(dt) : 0;
        if (elapsed == 0) continue;
        // Forgotten before the call, so it cannot fire again while its subscription is still held.
        if (!timer->repeats) timers_[i].reset();
        timer->callback(elapsed);
    }
    std::erase_if(timers_, [](const auto& timer) { return timer.expired(); });

    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(queueMutex_);
        // Taken out under the lock but run after it is released, so the work may queue more
        // without deadlock.
        due.swap(queue_);
    }
    for (const auto& work : due) work();
}

Scheduler& scheduler() {
    // Never destroyed: other threads may still queue work while the program ends.
    static auto& instance = *new Scheduler;
    return instance;
}

}  // namespace engine
