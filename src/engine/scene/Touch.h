// Fingers on the screen, and who hears of them.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {

class Node;

// Places are in window points.
struct Touch {
    int finger = 0;
    Vec2 location{};
    Vec2 previous{};
    Vec2 start{};
};

struct TouchListener {
    // Returns true to take the touch and hear the rest of it.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    // A taken touch goes no further. Read after `began`, which may change it.
    bool swallows = false;
    // Is also offered the touches that the node's descendants swallow, as a scroll view must be.
    bool watchesDescendants = false;
};

// Offers a new touch to the fixed listeners of negative priority, then to visible nodes, topmost first, then to the
// other fixed listeners.
class TouchDispatcher {
public:
    // Nodes use Node::listenToTouches instead. Lower priorities go first.
    Subscription addFixedListener(int priority, TouchListener listener);

    void press(int finger, Vec2 location);
    void move(int finger, Vec2 location);
    void release(int finger, Vec2 location);
    void cancel(int finger);
    void cancelAll();

    // Cancels the touch for every descendant of `node` that took it.
    void takeFromDescendants(int finger, const Node& node);

private:
    struct Claim {
        Weak<TouchListener> listener;
        Weak<Node> node;
        bool fixed = false;
    };
    struct ActiveTouch {
        Touch touch;
        std::vector<Claim> claims;
    };
    using Handler = std::function<void(const Touch&)> TouchListener::*;

    std::vector<Claim> candidatesAt(Vec2 location);
    void finish(int finger, Handler handler);
    static void tell(const Claim& claim, Handler handler, const Touch& touch);

    std::multimap<int, Weak<TouchListener>> fixed_;
    std::map<int, ActiveTouch> active_;
};

}  // namespace engine
