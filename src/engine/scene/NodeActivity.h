// What a node has started. Most nodes start nothing, so it is kept apart and made on demand.
#pragma once

#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine {

// Stopping an action or timer only empties its slot, because it may be the one that is running. The slots are swept
// after each step.
struct Node::Activity {
    struct RunningAction {
        Action action;
        int tag;
    };
    struct Timer {
        std::string key;
        Countdown countdown;
        bool repeats;
        std::function<void(float)> callback;
    };

    std::vector<Ref<RunningAction>> actions;
    std::vector<Ref<Timer>> timers;
    std::vector<Subscription> subscriptions;
    bool updating = false;
    bool animating = false;
};

}  // namespace engine
