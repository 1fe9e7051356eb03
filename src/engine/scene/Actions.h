// Changes that a node undergoes over time. Build one with `act::` and hand it to Node::run:
//
//     icon->run(act::sequence(act::moveTo(0.3f, counter), act::removeSelf()));
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Ease.h"

namespace engine {

class Node;
struct FrameAnimation;

class ActionBase {
public:
    virtual ~ActionBase() = default;
    // Begins, or begins again, from the node's present state.
    virtual void start(Node& node) = 0;
    // Once the action has finished, returns what is left of `dt`.
    virtual std::optional<float> advance(Node& node, float dt) = 0;
};

using Action = std::unique_ptr<ActionBase>;

namespace act {

// Moves and jumps add up: several may run on one node at once.
Action moveTo(float seconds, Vec2 position, Ease ease = Ease::Linear);
Action moveBy(float seconds, Vec2 offset, Ease ease = Ease::Linear);
Action jumpTo(float seconds, Vec2 position, float height, int jumps);

Action scaleTo(float seconds, float scale, Ease ease = Ease::Linear);
Action scaleTo(float seconds, Vec2 scale, Ease ease = Ease::Linear);
Action rotateBy(float seconds, float degrees, Ease ease = Ease::Linear);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
// Ends with the visibility it started from.
Action blink(float seconds, int times);
// Plays the frames once on a sprite.
Action animate(FrameAnimation animation);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> steps);
// Runs them all at once and ends with the longest.
Action together(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);

template <class... Actions>
std::vector<Action> listOf(Actions... actions) {
    std::vector<Action> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... Rest>
Action sequence(Action first, Rest... rest) {
    return sequence(listOf(std::move(first), std::move(rest)...));
}

template <class... Rest>
Action together(Action first, Rest... rest) {
    return together(listOf(std::move(first), std::move(rest)...));
}

}  // namespace act
}  // namespace engine
