// A node's actions, timers and listeners.
#include "engine/scene/NodeActivity.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace engine {

// Makes the record on first use. Queries and stops test `activity_` themselves, so they leave an
// idle node without one.
Node::Activity& Node::activity() {
    if (!activity_) activity_ = std::make_unique<Activity>();
    return *activity_;
}

// Emptied slots count too, so a node whose last action was just stopped stays busy until its own
// step sweeps the slot.
bool Node::isBusy() const {
    return running_ && activity_ &&
           (activity_->updating || activity_->animating || !activity_->actions.empty() || !activity_->timers.empty());
}

// The flag keeps a node in the stage's list at most once; `Stage::step` clears it when it drops
// the node. A node that isn't running is not listed, whatever it has started.
void Node::wake() {
    if (awake_ || !isBusy()) return;
    awake_ = true;
    stage().awake_.push_back(weak_from_this());
}

void Node::run(Action action, int tag) {
    // The action starts before it is stored, so `hasAction` doesn't count it yet while `start`
    // runs.
    action->start(*this);
    activity().actions.push_back(std::make_shared<Activity::RunningAction>(std::move(action), tag));
    wake();
}

bool Node::hasAction(int tag) const {
    return activity_ && std::ranges::any_of(activity_->actions, [tag](const auto& a) { return a && a->tag == tag; });
}

void Node::stopAction(int tag) {
    if (!activity_) return;
    for (auto& running : activity_->actions) {
        if (running && running->tag == tag) running.reset();
    }
}

void Node::stopAllActions() {
    if (activity_) std::ranges::fill(activity_->actions, nullptr);
}

// Empties the action and timer slots here and below. The updating and animating flags and the
// subscriptions stay as they are.
void Node::stopTree() {
    stopAllActions();
    if (activity_) std::ranges::fill(activity_->timers, nullptr);
    for (const auto& child : children_) child->stopTree();
}

void Node::setUpdating(bool updating) {
    activity().updating = updating;
    wake();
}

void Node::startAnimating() {
    activity().animating = true;
    wake();
}

void Node::every(std::string key, float interval, std::function<void(float)> callback) {
    // A key names one live timer, so a second call replaces the first and counts from zero. This
    // must come before `key` is moved from below.
    stopTimer(key);
    activity().timers.push_back(
        std::make_shared<Activity::Timer>(std::move(key), Countdown(interval), true, std::move(callback)));
    wake();
}

void Node::after(std::string key, float delay, std::function<void()> callback) {
    every(std::move(key), delay, [callback = std::move(callback)](float) { callback(); });
    // `every` has just put the timer at the back, and it can't fire before a step, so clearing the
    // flag here is early enough.
    activity_->timers.back()->repeats = false;
}

bool Node::hasTimer(std::string_view key) const {
    return activity_ && std::ranges::any_of(activity_->timers, [key](const auto& t) { return t && t->key == key; });
}

void Node::stopTimer(std::string_view key) {
    if (!activity_) return;
    for (auto& timer : activity_->timers) {
        if (timer && timer->key == key) timer.reset();
    }
}

void Node::nextTick(std::function<void()> work) {
    // Queued work doesn't prolong the node's life and is dropped once the node is gone. In a
    // constructor the weak reference is still empty, so work queued there never runs.
    scheduler().nextTick([weak = weak_from_this(), work = std::move(work)] {
        if (const Ref<Node> self = weak.lock()) {
            const KeepAlive keep(*self);
            work();
        }
    });
}

// Overwrites the flag on each node below, so resuming a tree also resumes a branch that was paused
// by itself.
void Node::setTreePaused(bool paused) {
    paused_ = paused;
    for (const auto& child : children_) child->setTreePaused(paused);
}

void Node::step(Phase phase, float dt) {
    if (!running_ || paused_) return;
    // Needs `activity_` to exist. The stage steps only nodes listed by `wake`, and `isBusy` is
    // false without it.
    auto& [actions, timers, subscriptions, updating, animating] = *activity_;

    if (phase == Phase::Animate && (animating || !actions.empty())) {
        const KeepAlive keep(*this);
        // The count is taken first, so an action started by another one waits for the next step.
        // The index survives a growing vector, and the copied reference keeps an action alive when
        // it empties its own slot.
        for (std::size_t i = 0, count = actions.size(); i < count; ++i) {
            const auto running = actions[i];
            if (running && running->action->advance(*this, dt)) actions[i].reset();
        }
        std::erase(actions, nullptr);
        // An action may have taken the node out of the scene, so `running_` is read again.
        if (animating && running_) animate(dt);
    } else if (phase == Phase::Update && updating) {
        const KeepAlive keep(*this);
        update(dt);
    } else if (phase == Phase::Timers && !timers.empty()) {
        const KeepAlive keep(*this);
        for (std::size_t i = 0, count = timers.size(); i < count; ++i) {
            const auto timer = timers[i];
            const float elapsed = timer ? timer->countdown.advance(dt) : 0;
            // Zero means that the timer isn't due or that its slot is empty.
            if (elapsed == 0) continue;
            // Emptied before the callback, so that the callback can set a timer with the same key
            // without losing it afterwards.
            if (!timer->repeats) timers[i].reset();
            timer->callback(elapsed);
        }
        std::erase(timers, nullptr);
    }
}

void Node::observe(std::string_view notice, NotificationCentre::Observer observer) {
    subscribe(notifications(), notice, std::move(observer));
}

void Node::listen(std::string_view customEvent, NotificationCentre::Observer observer) {
    subscribe(customEvents(), customEvent, std::move(observer));
}

void Node::subscribe(NotificationCentre& centre, std::string_view name, NotificationCentre::Observer observer) {
    activity().subscriptions.push_back(
        centre.observe(name, [this, observer = std::move(observer)](const auto& payload) {
            if (weak_from_this().expired()) return;  // posted from the node's own destructor
            const KeepAlive keep(*this);
            observer(payload);
        }));
}

void Node::listenToTouches(TouchListener listener) {
    // Touches hold their listener weakly. Replacing it in mid-touch means the old one hears
    // nothing more of that touch.
    touchListener_ = std::make_shared<TouchListener>(std::move(listener));
}

}  // namespace engine
