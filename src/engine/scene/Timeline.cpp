/*
 * Turns keyed tracks into node properties and reports events along the way. `start` resets the
 * position and poses frame 0; each `advance` then moves the frame, poses the nodes, fires the
 * events reached and, at the end, reports the last frame and wraps a loop. Handlers may restart
 * the timeline or remove its root, so `starts_` and the root's running state are compared around
 * the calls before work goes on.
 */
#include "engine/scene/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

using Property = TimelineData::Property;

constexpr float kFramesPerSecond = 60;
constexpr float kSlack = 1e-3f;  // two steps must reach frame 3

float valueAt(const TimelineData::Track& track, float frame) {
    const auto next = std::ranges::find_if(track.keys, [frame](const auto& key) { return key.frame > frame + kSlack; });
    // Before the first key its value holds; a track without keys gives 0.
    if (next == track.keys.begin()) return next == track.keys.end() ? 0 : next->value;
    const auto& last = *(next - 1);
    // Visibility and images switch at a key and never blend.
    if (next == track.keys.end() || track.property == Property::Visible || track.property == Property::Image) {
        return last.value;
    }
    // Between keys at frames 10 and 20, frame 15 gives progress 0.5. The slack lets a key count
    // slightly early, hence the lower limit of 0. The divisor is positive, because `next` lies
    // beyond the frame plus slack and `last` doesn't.
    const float progress = std::max(0.f, frame - last.frame) / (next->frame - last.frame);
    return last.value + (next->value - last.value) * eased(next->ease, progress);
}

void apply(Node& node, Property property, float value, const TimelineData& data) {
    switch (property) {
        case Property::X:
            return node.setX(value);
        case Property::Y:
            return node.setY(value);
        case Property::Rotation:
            return node.setRotation(value);
        case Property::ScaleX:
            return node.setScaleX(value);
        case Property::ScaleY:
            return node.setScaleY(value);
        case Property::Width:
            return node.setSize({value, node.size().height});
        case Property::Height:
            return node.setSize({node.size().width, value});
        case Property::Opacity:
            return node.setOpacity(truncateToInt(value));
        case Property::Visible:
            return node.setVisible(value != 0);
        case Property::Image:
            const auto index = static_cast<std::size_t>(truncateToInt(value));
            auto* sprite = dynamic_cast<Sprite*>(&node);
            // A negative value turns into a huge index and fails this test, so the picture stays.
            if (sprite && index < data.images.size()) sprite->setFrame(data.images[index]);
    }
}

}  // namespace

Timeline::Timeline(Node& root, Ref<const TimelineData> data)
    : root_(root), data_(data ? std::move(data) : std::make_shared<TimelineData>()) {
    targets_.reserve(data_->targets.size());
    // Each name takes a slot, even if it holds null, because tracks and events refer to targets by
    // position.
    for (const auto& name : data_->targets) targets_.push_back(refTo(root.find(name)));
}

const TimelineData::Animation* Timeline::findAnimation(std::string_view name) const {
    const auto found = std::ranges::find(data_->animations, name, &TimelineData::Animation::name);
    return found == data_->animations.end() ? nullptr : &*found;
}

bool Timeline::has(std::string_view name) const {
    return findAnimation(name) != nullptr;
}

float Timeline::lengthOf(std::string_view name) const {
    const auto* animation = findAnimation(name);
    return animation ? animation->length : 0;
}

void Timeline::play(std::string_view name, Loop loop) {
    if (const auto* animation = findAnimation(name)) return start(*animation, loop);
    // Static, because `current_` goes on pointing at it after the return.
    static const TimelineData::Animation kNothing;
    logMissing("animation", data_->path + ": " + std::string(name));
    start(kNothing, Loop::No);
}

void Timeline::playFromStart(Loop loop) {
    if (!data_->animations.empty()) start(data_->animations.front(), loop);
}

void Timeline::start(const TimelineData::Animation& animation, Loop loop) {
    current_ = &animation;
    loops_ = loop == Loop::Yes;
    playing_ = true;
    frame_ = 0;
    nextEvent_ = 0;
    ++starts_;
    // The rest pose comes first, so properties moved by an earlier animation but not by this one
    // go back to rest.
    pose(data_->restPose, 0);
    pose(animation.tracks, 0);
}

void Timeline::pose(const std::vector<TimelineData::Track>& tracks, float frame) {
    for (const auto& track : tracks) {
        if (Node* node = targets_[track.target].get()) apply(*node, track.property, valueAt(track, frame), *data_);
    }
}

// False when a handler started another animation or took the layout out of the scene.
bool Timeline::fireEventsUpTo(float frame) {
    const unsigned run = starts_;
    const bool wasRunning = root_.isRunning();
    while (nextEvent_ < current_->events.size() && current_->events[nextEvent_].frame <= frame + kSlack) {
        // The index moves on before the handler runs; otherwise a restart's reset to 0 would be
        // overwritten.
        const auto& event = current_->events[nextEvent_++];
        Node* node = event.target < 0 ? nullptr : targets_[event.target].get();
        // The copy lets a handler replace itself.
        if (const auto handler = onEvent_) handler(event.name, node ? *node : root_);
        if (run != starts_ || wasRunning != root_.isRunning()) return false;
    }
    return true;
}

void Timeline::advance(float dt) {
    // Written this way, the test also holds the timeline at a negative or NaN speed.
    if (!playing_ || !(speed_ > 0)) return;
    const float length = current_->length;
    // At speed 2, a step of 1/60 second moves 2 frames.
    const float reached = frame_ + dt * kFramesPerSecond * speed_;
    frame_ = std::min(reached, length);
    pose(current_->tracks, frame_);
    if (!fireEventsUpTo(frame_) || reached + kSlack < length) return;

    const unsigned run = starts_;
    const bool wasRunning = root_.isRunning();
    // Set before the handler, which then sees a finished animation as not playing, and whose own
    // `play` call isn't undone.
    playing_ = loops_;
    if (const auto handler = onLastFrame_) handler();
    if (!loops_ || run != starts_) return;

    // Carries the overshoot into the next pass: length 30 and reached 31.5 continue at 1.5. Whole
    // extra passes are dropped.
    frame_ = length > 0 ? std::fmod(std::max(0.f, reached - length), length) : 0;
    nextEvent_ = 0;
    pose(current_->tracks, frame_);
    // Events at the start of the new pass fire in this step. With length 0 they wait for the next
    // step, so each step makes just one pass.
    if (length > 0 && wasRunning == root_.isRunning()) fireEventsUpTo(frame_);
}

}  // namespace engine
