/*
 * Builds and plays the changes that nodes undergo. An action is started on a node and then
 * advanced step by step: nullopt means that it is still going, a value means that it has finished
 * and gives the unused part of the step. Sequence and Repeat pass that remainder on to whatever
 * comes next. Timed changes are Tweens, whose `begin` reads the node at every start, so that one
 * action can be replayed from a new state. The factories at the end assemble these classes.
 */
#include "engine/scene/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/FrameAnimation.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

// Shows a node at some progress from 0 to 1.
using Shape = std::function<void(Node&, float)>;

// An action of fixed length. `begin` looks at the node and returns the shape to follow from there.
class Tween : public ActionBase {
public:
    Tween(float seconds, Ease ease, std::function<Shape(Node&)> begin)
        : seconds_(seconds), ease_(ease), begin_(std::move(begin)) {}

    void start(Node& node) override {
        elapsed_ = 0;
        shape_ = begin_(node);
    }

    std::optional<float> advance(Node& node, float dt) override {
        constexpr double kSlack = 1e-4;  // eight steps must make 0.2 s
        elapsed_ += dt;
        if (elapsed_ + kSlack < seconds_) {
            shape_(node, eased(ease_, static_cast<float>(elapsed_ / seconds_)));
            return std::nullopt;
        }
        // The last call gets exactly 1, however unevenly the steps fell, so the node ends on the
        // target itself.
        shape_(node, 1);
        // With a length of 0.3 s, 0.25 s elapsed and a step of 0.1 s, about 0.05 s is left over.
        // The cap keeps the remainder within this step even if the action is advanced again after
        // its end.
        return elapsed_ - seconds_ > kSlack ? std::min(dt, static_cast<float>(elapsed_ - seconds_)) : 0;
    }

private:
    float seconds_;
    Ease ease_;
    std::function<Shape(Node&)> begin_;
    Shape shape_;
    double elapsed_ = 0;
};

// Takes no time: the effect runs on advance, not on start, and the whole step is handed back, so
// the next action of a sequence begins within the same step.
class Instant : public ActionBase {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    void start(Node&) override {}
    std::optional<float> advance(Node& node, float dt) override {
        effect_(node);
        return dt;
    }

private:
    std::function<void(Node&)> effect_;
};

class Sequence : public ActionBase {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

    void start(Node& node) override {
        current_ = 0;
        if (!steps_.empty()) steps_.front()->start(node);
    }

    std::optional<float> advance(Node& node, float dt) override {
        // One call may pass through several steps: with dt at 0.1 s, a delay that has 0.04 s to go
        // hands 0.06 s to its successor. An empty sequence returns dt untouched.
        while (current_ < steps_.size()) {
            const auto left = steps_[current_]->advance(node, dt);
            if (!left) return std::nullopt;
            dt = *left;
            // Started only now, so that it reads the node as the step before has left it.
            if (++current_ < steps_.size()) steps_[current_]->start(node);
        }
        return dt;
    }

private:
    std::vector<Action> steps_;
    std::size_t current_ = 0;
};

class Together : public ActionBase {
public:
    explicit Together(std::vector<Action> parts) : parts_(std::move(parts)) {}

    void start(Node& node) override {
        unfinished_.clear();
        for (const auto& part : parts_) {
            part->start(node);
            unfinished_.push_back(part.get());
        }
    }

    std::optional<float> advance(Node& node, float dt) override {
        float least = dt;
        // Each part gets the full dt and leaves the list once it has finished. The smallest
        // remainder belongs to the part that ended last: 0.06 and 0.02 give 0.02. Parts that
        // finished in earlier calls no longer count.
        std::erase_if(unfinished_, [&](ActionBase* part) {
            const auto left = part->advance(node, dt);
            if (left) least = std::min(least, *left);
            return left.has_value();
        });
        return unfinished_.empty() ? std::optional(least) : std::nullopt;
    }

private:
    std::vector<Action> parts_;
    // Borrowed from `parts_`, which keeps the finished ones too, so that a restart can run them
    // again.
    std::vector<ActionBase*> unfinished_;
};

class Repeat : public ActionBase {
public:
    Repeat(Action action, std::optional<int> times) : action_(std::move(action)), times_(times) {}

    void start(Node& node) override {
        done_ = 0;
        action_->start(node);
    }

    std::optional<float> advance(Node& node, float dt) override {
        // A 0.1 s action in a step of 0.25 s finishes twice, leaving 0.15 and then 0.05, and ends
        // the step 0.05 s into its third pass. A count of 0 returns dt at once.
        while (!times_ || done_ < *times_) {
            const auto left = action_->advance(node, dt);
            if (!left) return std::nullopt;
            if (times_ && ++done_ == *times_) return left;
            action_->start(node);
            // A pass that took no time would otherwise never let the step end.
            if (*left >= dt) return std::nullopt;
            dt = *left;
        }
        return dt;
    }

private:
    Action action_;
    std::optional<int> times_;
    int done_ = 0;
};

Action tween(float seconds, Ease ease, std::function<Shape(Node&)> begin) {
    return std::make_unique<Tween>(seconds, ease, std::move(begin));
}

// Follows a path from where the node stands, and carries along whatever else moves the node meanwhile.
Shape travel(const Node& from, Vec2 offset, float height = 0, int jumps = 0) {
    return [=, origin = from.position(), placed = from.position()](Node& node, float t) mutable {
        // Whatever has moved the node since the last call shifts the whole path: placed at x 10
        // but found at 13, it continues 3 further on. This is how two moves add up.
        origin += node.position() - placed;
        // The height factor 4 * hop * (1 - hop) peaks at 1 in the middle of a jump: with 2 jumps,
        // t = 0.25 gives hop 0.5 and full height. At t = 1 hop wraps to 0, so the node lands.
        const float hop = std::fmod(t * static_cast<float>(jumps), 1.f);
        placed = origin + offset * t + Vec2(0, height * 4 * hop * (1 - hop));
        node.setPosition(placed);
    };
}

}  // namespace

Action moveTo(float seconds, Vec2 position, Ease ease) {
    // The offset is worked out at the start, not when the action is built, so earlier steps of a
    // sequence may move the node first.
    return tween(seconds, ease, [=](Node& node) { return travel(node, position - node.position()); });
}

Action moveBy(float seconds, Vec2 offset, Ease ease) {
    return tween(seconds, ease, [=](Node& node) { return travel(node, offset); });
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, Ease::Linear,
                 [=](Node& node) { return travel(node, position - node.position(), height, jumps); });
}

Action scaleTo(float seconds, float scale, Ease ease) {
    return scaleTo(seconds, Vec2(scale), ease);
}

Action scaleTo(float seconds, Vec2 scale, Ease ease) {
    return tween(seconds, ease, [=](Node& start) -> Shape {
        // Sets the scale outright, so two scalings at once do not add up as moves do; the later
        // call wins.
        return [=, from = start.scale()](Node& node, float t) { node.setScale(from * (1 - t) + scale * t); };
    });
}

Action rotateBy(float seconds, float degrees, Ease ease) {
    return tween(seconds, ease, [=](Node& start) -> Shape {
        // Wrapped, so that endless spinning never loses precision.
        const float from = std::fmod(start.rotation(), 360.f);
        return [=](Node& node, float t) { node.setRotation(from + degrees * t); };
    });
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, Ease::Linear, [=](Node& start) -> Shape {
        return [=, from = start.opacity()](Node& node, float t) {
            // The cast drops the fraction: halfway from 255 to 0 the change is -127, giving 128.
            node.setOpacity(from + static_cast<int>(static_cast<float>(opacity - from) * t));
        };
    });
}

// Begins at the present opacity, so a node that is already at 255 shows no change.
Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action blink(float seconds, int times) {
    return tween(seconds, Ease::Linear, [=](Node& start) -> Shape {
        return [=, before = start.visible()](Node& node, float t) {
            // Each cycle is hidden for its first half and shown for its second: with 3 times, t =
            // 0.1 gives 0.3, hidden, and t = 0.2 gives 0.6, shown.
            node.setVisible(t >= 1 ? before : std::fmod(t * static_cast<float>(times), 1.f) >= 0.5f);
        };
    });
}

Action animate(FrameAnimation animation) {
    // Shared, because every start builds a new shape and std::function copies its closure; all of
    // them use this one list.
    const auto frames = std::make_shared<const std::vector<Ref<SpriteFrame>>>(std::move(animation.frames));
    const auto count = static_cast<float>(frames->size());
    return tween(animation.secondsPerFrame * count, Ease::Linear, [=](Node&) -> Shape {
        return [=](Node& node, float t) {
            auto* sprite = dynamic_cast<Sprite*>(&node);
            // Of four frames, t = 0.5 shows index 2. At t = 1 the product is 4, past the end, so
            // it is capped at 3.
            if (sprite && count > 0) sprite->setFrame((*frames)[static_cast<int>(std::min(t * count, count - 1))]);
        };
    });
}

Action delay(float seconds) {
    return tween(seconds, Ease::Linear, [](Node&) -> Shape { return [](Node&, float) {}; });
}

Action call(std::function<void()> callback) {
    return std::make_unique<Instant>([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action show() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return std::make_unique<Instant>([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

Action together(std::vector<Action> parts) {
    return std::make_unique<Together>(std::move(parts));
}

Action repeat(Action action, int times) {
    return std::make_unique<Repeat>(std::move(action), times);
}

// Never reports an end, so nothing placed after it in a sequence is reached.
Action forever(Action action) {
    return std::make_unique<Repeat>(std::move(action), std::nullopt);
}

}  // namespace engine::act
