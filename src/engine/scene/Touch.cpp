/*
 * Offers each new touch to listeners from front to back and remembers who claimed it. `press`
 * builds the claims from the `began` answers; `move`, `release` and `cancel` then speak only to
 * the claimants. Handlers may cancel touches, change the tree or drop listeners at any point, so
 * claims hold weak references, and the table of active touches is searched again or copied around
 * the calls.
 */
#include "engine/scene/Touch.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/scene/Stage.h"

namespace engine {
namespace {

// The listening nodes that a touch at `location` can reach, in the reverse of drawing order.
void collectListeners(const Ref<Node>& node, Vec2 location, std::vector<Ref<Node>>& found) {
    // A hidden node hides its whole subtree from touches.
    if (!node->visible()) return;
    bool selfPending = node->touchListener() != nullptr;
    // Clipping cuts off the children only; the node itself is still offered the touch.
    if (!node->clipsAway(location)) {
        for (const auto& child : node->children() | std::views::reverse) {
            // Children with negative z lie behind their parent. With listening children at z -1, 0
            // and 2, the order is 2, 0, the node, -1.
            if (selfPending && child->z() < 0) {
                found.push_back(node);
                selfPending = false;
            }
            collectListeners(child, location, found);
        }
    }
    if (selfPending) found.push_back(node);
}

}  // namespace

Subscription TouchDispatcher::addFixedListener(int priority, TouchListener listener) {
    // Dropped listeners are cleared out here; until then other code skips them when the lock
    // fails.
    std::erase_if(fixed_, [](const auto& entry) { return entry.second.expired(); });
    auto entry = std::make_shared<TouchListener>(std::move(listener));
    fixed_.emplace(priority, entry);
    // `fixed_` holds the listener only weakly, so it lives as long as the returned subscription
    // keeps it.
    return Subscription(entry);
}

std::vector<TouchDispatcher::Claim> TouchDispatcher::candidatesAt(Vec2 location) {
    std::vector<Ref<Node>> nodes;
    if (Node* scene = stage().scene()) collectListeners(refTo(scene), location, nodes);

    std::vector<Claim> candidates;
    auto fixed = fixed_.begin();
    // Negative priorities go before the scene's nodes, zero and above after them: -1, the nodes,
    // 0, 5.
    for (; fixed != fixed_.end() && fixed->first < 0; ++fixed) candidates.push_back({fixed->second, {}, true});
    for (const auto& node : nodes) candidates.push_back({node->touchListener(), node});
    for (; fixed != fixed_.end(); ++fixed) candidates.push_back({fixed->second, {}, true});
    return candidates;
}

void TouchDispatcher::press(int finger, Vec2 location) {
    // A finger pressed again without a release first cancels its old touch.
    cancel(finger);
    if (stage().isFading()) return;

    const Touch touch{finger, location, location, location};
    // Recorded before any handler runs, so that a handler's cancel can be noticed by the missing
    // entry.
    active_[finger] = {touch};
    bool swallowed = false;
    Ref<Node> swallower;
    for (const Claim& candidate : candidatesAt(location)) {
        const auto listener = candidate.listener.lock();
        const auto node = candidate.node.lock();
        // Checked for each candidate in turn, because an earlier handler may have hidden or
        // removed this one.
        if (!listener || !listener->began || !(candidate.fixed || (node && node->isShown()))) continue;
        // Once swallowed, the touch goes on only to listeners that watch descendants and whose
        // node is above the swallower. After a fixed listener swallows it there is no such node,
        // so nobody else gets it.
        if (swallowed && !(listener->watchesDescendants && swallower && node && swallower->isDescendantOf(*node))) {
            continue;
        }

        std::optional<KeepAlive> keep;
        if (node) keep.emplace(*node);
        if (!listener->began(touch)) continue;
        const auto active = active_.find(finger);
        if (active == active_.end()) {  // the handler cancelled every touch
            // This claim isn't stored yet, so the cancelling didn't reach it and it must be told
            // here.
            tell(candidate, &TouchListener::cancelled, touch);
            return;
        }
        active->second.claims.push_back(candidate);
        if (listener->swallows && !swallowed) {
            swallowed = true;
            swallower = node;
        }
    }
}

void TouchDispatcher::move(int finger, Vec2 location) {
    const auto found = active_.find(finger);
    if (found == active_.end()) return;
    // Moving from (10, 10) to (14, 10) leaves (10, 10) in `previous`.
    found->second.touch.previous = std::exchange(found->second.touch.location, location);

    // A copy, because handlers may change or erase the stored claims during the loop.
    const ActiveTouch before = found->second;
    for (const Claim& claim : before.claims) {
        // An earlier handler may have taken the touch from this one, or ended it.
        const auto now = active_.find(finger);
        const auto same = [&](const Claim& other) { return other.listener.lock() == claim.listener.lock(); };
        if (now != active_.end() && std::ranges::any_of(now->second.claims, same)) {
            tell(claim, &TouchListener::moved, before.touch);
        }
    }
}

void TouchDispatcher::release(int finger, Vec2 location) {
    const auto found = active_.find(finger);
    if (found == active_.end()) return;
    found->second.touch.previous = std::exchange(found->second.touch.location, location);
    finish(finger, &TouchListener::ended);
}

void TouchDispatcher::cancel(int finger) {
    finish(finger, &TouchListener::cancelled);
}

void TouchDispatcher::cancelAll() {
    while (!active_.empty()) cancel(active_.begin()->first);
}

void TouchDispatcher::finish(int finger, Handler handler) {
    // Taken out before anyone is told, so a handler that cancels the same finger finds nothing and
    // no claim hears the end twice.
    const auto entry = active_.extract(finger);
    if (!entry) return;
    for (const Claim& claim : entry.mapped().claims) tell(claim, handler, entry.mapped().touch);
}

void TouchDispatcher::takeFromDescendants(int finger, const Node& node) {
    const auto found = active_.find(finger);
    if (found == active_.end()) return;
    std::vector<Claim> lost;
    // Claims are removed first and told afterwards, since a handler could change the list being
    // walked. Fixed claims have no node and stay.
    std::erase_if(found->second.claims, [&](const Claim& claim) {
        const auto holder = claim.node.lock();
        if (!holder || !holder->isDescendantOf(node)) return false;
        lost.push_back(claim);
        return true;
    });
    // Copied, because the first handler may erase the entry.
    const Touch touch = found->second.touch;
    for (const Claim& claim : lost) tell(claim, &TouchListener::cancelled, touch);
}

void TouchDispatcher::tell(const Claim& claim, Handler handler, const Touch& touch) {
    const auto listener = claim.listener.lock();
    const auto node = claim.node.lock();
    if (!listener || !(claim.fixed || node)) return;

    // A node that has left the scene only learns that the finger is gone.
    if (node && !node->isRunning()) {
        if (handler == &TouchListener::moved) return;
        handler = &TouchListener::cancelled;
    }
    std::optional<KeepAlive> keep;
    if (node) keep.emplace(*node);
    // The locked `listener` keeps the callback alive while it runs, even if the callback replaces
    // its own listener.
    if (const auto& callback = (*listener).*handler) callback(touch);
}

}  // namespace engine
