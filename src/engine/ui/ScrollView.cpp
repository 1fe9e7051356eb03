/*
 * Moves a content node inside a clipping view by finger, by momentum or by a timed glide. All
 * three work on one offset, 0 at the top or left and `maxOffset` at the far end, which is not
 * stored but read back from the content's position. `motion_` says what moves the content: a touch
 * goes from Held to Dragged, `letGo` turns that into Coasting or Resting, and `scrollToOffset`
 * glides or stops at once. `animate` advances the motion, measures the finger's speed and times
 * the scroll bar.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scheduler.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

// Distances are points, speeds points a second, and rates the e-folds by which something dies away in a second.
constexpr float kDragThreshold = 12;
constexpr float kTopSpeed = 4000;
constexpr float kRestSpeed = 20;
constexpr float kCatchSpeed = 150;  // a touch on content faster than this only stops it
// The old speed keeps 0.4 of its weight at each measurement, so a finger that stops loses its
// speed within a few steps.
constexpr float kNewSpeedWeight = 0.6f;
constexpr float kFrictionRate = 3;
constexpr float kEndBrakeRate = 30;
constexpr float kSpringRate = 12;
constexpr float kOvershootShare = 0.35f;  // of the view
constexpr float kPullPerOvershoot = 2;    // at first; the pull needed grows without limit

constexpr float kBarWidth = 5;
constexpr float kBarMargin = 3;
constexpr float kShortestBar = 24;
constexpr float kBarSeconds = 0.8f;
constexpr float kBarFadeSeconds = 0.3f;

// How far badges and glows may stick out of a cell's box.
constexpr float kOverhang = 120;

// Whether any of the node may fall inside `area`, which is in its parent's space. A node that has no box of its own
// only groups its children.
bool mayShowIn(const Node& node, const Rect& area) {
    if (!node.visible()) return false;
    if (const Rect box = node.box(); !box.empty()) return box.intersects(area);
    // Without a box or children there is nothing to judge by, so the node is drawn.
    if (node.children().empty()) return true;
    const Rect inner = node.toParentTransform().inverse().apply(area);
    return std::ranges::any_of(node.children(), [&](const Ref<Node>& child) { return mayShowIn(*child, inner); });
}

// Skips the children that have scrolled out of view.
class Content : public Node {
protected:
    void drawTree(Renderer& renderer, const Paint& paint) override {
        const Rect view = paint.transform.inverse().apply(renderer.visibleArea());
        const Rect area{view.x - kOverhang, view.y - kOverhang, view.width + 2 * kOverhang,
                        view.height + 2 * kOverhang};
        for (const Ref<Node>& child : children()) {
            if (mayShowIn(*child, area)) child->render(renderer, paint);
        }
    }
};

// The rubber band at the ends: how far a pull past the end moves the content, and the reverse.
float overshootFor(float pull, float most) {
    // With `most` at 105, a pull of 210 gives 105 * 210 / 420 = 52.5.
    return most * pull / (std::abs(pull) + kPullPerOvershoot * most);
}

float pullFor(float overshoot, float most) {
    // Takes 52.5 back to 210. The bound of 1 avoids dividing by zero at the full overshoot.
    return kPullPerOvershoot * most * overshoot / std::max(most - std::abs(overshoot), 1.f);
}

}  // namespace

ScrollView::ScrollView() : content_(make<Content>()) {
    setClipping(true);
}

bool ScrollView::init() {
    addChild(content_);
    setTouchable(true);
    return true;
}

void ScrollView::setAxis(Axis axis) {
    axis_ = axis;
    scrollToOffset(0);
}

void ScrollView::setSize(Size size) {
    // Read before the sizes change, since a vertical offset is worked out from both of them.
    const float scrolled = offset();
    Widget::setSize(size);
    // Content at least as large as the view is what makes `offset` the reverse of `place`.
    content_->setSize(
        {std::max(wantedContentSize_.width, size.width), std::max(wantedContentSize_.height, size.height)});
    place(withinEnds(scrolled));
}

void ScrollView::setContentSize(Size size) {
    wantedContentSize_ = size;
    // Named outright, because overrides of `setSize` lay out and come back here, and a virtual
    // call would never end.
    ScrollView::setSize(this->size());
}

float ScrollView::offset() const {
    // A view 300 high over content 800 high at offset 120 has the content at y = -380, and -380 +
    // 500 gives 120 back.
    return axis_ == Axis::Vertical ? content_->position().y + maxOffset() : -content_->position().x;
}

float ScrollView::maxOffset() const {
    return std::max(lengthOf(content_->size()) - lengthOf(size()), 0.f);
}

void ScrollView::place(float offset) {
    const float top = size().height - content_->size().height;
    content_->setPosition(axis_ == Axis::Vertical ? Vec2{0, top + offset} : Vec2{-offset, top});
}

float ScrollView::withinEnds(float offset) const {
    return offset > 0 ? std::min(offset, maxOffset()) : 0;
}

float ScrollView::mostOvershoot() const {
    // At least 1, so that `overshootFor` never meets 0 / 0 in a view without length.
    return std::max(lengthOf(size()) * kOvershootShare, 1.f);
}

void ScrollView::scrollToOffset(float offset, float seconds) {
    if (seconds > 0) {
        glide_ = {.from = this->offset(), .to = withinEnds(offset), .seconds = seconds};
        begin(Motion::Gliding);
    } else {
        motion_ = Motion::Resting;
        place(withinEnds(offset));
    }
}

void ScrollView::scrollToPercent(float percent, float seconds) {
    scrollToOffset(maxOffset() * percent / 100, seconds);
}

bool ScrollView::isAutoScrolling() const {
    return motion_ == Motion::Coasting || motion_ == Motion::Gliding;
}

void ScrollView::begin(Motion motion) {
    motion_ = motion;
    startAnimating();
}

void ScrollView::onExit() {
    // Leaving in mid-glide jumps to the destination; otherwise an overshoot is brought back to the
    // end.
    scrollToOffset(motion_ == Motion::Gliding ? glide_.to : offset());
    barSeconds_ = 0;
}

// ---- The finger

void ScrollView::touched(TouchEvent event, const Touch& touch) {
    switch (event) {
        case TouchEvent::Began:
            hold(touch);
            break;
        case TouchEvent::Moved:
            drag(touch);
            break;
        case TouchEvent::Ended:
        case TouchEvent::Cancelled:
            release();
            break;
    }
    Widget::touched(event, touch);
}

void ScrollView::hold(const Touch& touch) {
    // Must be read before the speed is cleared. A fast coast goes straight to a drag, so children
    // lose the touch that stopped it.
    const bool caught = motion_ == Motion::Coasting && std::abs(speed_) > kCatchSpeed;
    speed_ = unmeasured_ = 0;
    begin(Motion::Held);
    if (caught) startDrag(touch);
}

void ScrollView::startDrag(const Touch& touch) {
    begin(Motion::Dragged);
    stage().touches().takeFromDescendants(touch.finger, *this);
}

void ScrollView::drag(const Touch& touch) {
    const Vec2 finger = toLocal(touch.location);
    float distance = along(finger - toLocal(touch.previous));
    if (motion_ == Motion::Held) {
        const float travelled = along(finger - toLocal(touch.start));
        if (std::abs(travelled) < kDragThreshold || maxOffset() == 0) return;
        // Leaves out the threshold so that the content does not jump: 15 points travelled move it
        // by 3.
        distance = travelled - std::copysign(kDragThreshold, travelled);
        startDrag(touch);
    }
    if (motion_ != Motion::Dragged) return;

    const float inside = withinEnds(offset());
    // Turns an overshoot back into its pull before adding the finger's distance. In a view 300
    // long at offset -35 the pull is -105; another -105 makes -210, and the content goes to -52.5.
    const float wanted = inside + pullFor(offset() - inside, mostOvershoot()) + distance;
    const float reached = withinEnds(wanted);
    place(reached + overshootFor(wanted - reached, mostOvershoot()));
    unmeasured_ += distance;
}

void ScrollView::release() {
    if (motion_ != Motion::Held && motion_ != Motion::Dragged) return;
    // Counts what the finger moved since the last step, which `animate` will no longer measure.
    if (unmeasured_ != 0) measureSpeed(kStepSeconds);
    letGo(speed_);
}

void ScrollView::letGo(float speed) {
    const bool pastEnd = offset() != withinEnds(offset());
    // Past an end the coast starts without speed and only springs back.
    speed_ = pastEnd ? 0 : speed;
    begin(pastEnd || speed != 0 ? Motion::Coasting : Motion::Resting);
}

// ---- Moving by itself

void ScrollView::animate(float dt) {
    const bool moving = motion_ == Motion::Dragged || isAutoScrolling();
    barSeconds_ = moving ? kBarSeconds : std::max(barSeconds_ - dt, 0.f);
    if (motion_ == Motion::Dragged) measureSpeed(dt);
    if (motion_ == Motion::Coasting) coast(dt);
    if (motion_ == Motion::Gliding) glide(dt);
}

void ScrollView::measureSpeed(float dt) {
    speed_ = std::clamp(std::lerp(speed_, unmeasured_ / dt, kNewSpeedWeight), -kTopSpeed, kTopSpeed);
    unmeasured_ = 0;
}

void ScrollView::coast(float dt) {
    const float wanted = offset() + speed_ * dt;
    const float reached = withinEnds(wanted);
    const float overshoot = std::clamp(wanted - reached, -mostOvershoot(), mostOvershoot());
    speed_ *= std::exp(-dt * (overshoot == 0 ? kFrictionRate : kEndBrakeRate));
    if (std::abs(speed_) < kRestSpeed && std::abs(overshoot) < 1) {
        // Also ends the coast, as a scroll without seconds sets Resting.
        scrollToOffset(reached);
    } else {
        place(reached + overshoot * std::exp(-dt * kSpringRate));
    }
}

void ScrollView::glide(float dt) {
    glide_.elapsed += dt;
    // Ends on the step nearest to the planned time, not on the first one after it.
    if (glide_.elapsed + dt / 2 >= glide_.seconds) {
        scrollToOffset(glide_.to);
    } else {
        // Clamped anew at each step, as the content may change size during the glide.
        place(std::lerp(glide_.from, withinEnds(glide_.to), eased(Ease::Out, glide_.elapsed / glide_.seconds)));
    }
}

// ---- Drawing

void ScrollView::drawTree(Renderer& renderer, const Paint& paint) {
    Widget::drawTree(renderer, paint);
    // Comes last so that the bar lies over the content. `drawBar` divides by `maxOffset`, which
    // must therefore be above 0.
    if (barOpacity_ > 0 && barSeconds_ > 0 && maxOffset() > 0) drawBar(renderer, paint);
}

void ScrollView::drawBar(Renderer& renderer, Paint paint) const {
    const float view = lengthOf(size());
    // A view of 300 over content of 800 gives a bar of 300 * 300 / 800 = 112.5; at offset 250 of
    // 500 it starts 93.75 from the top or left.
    const float length = std::max(view * view / (view + maxOffset()), kShortestBar);
    const float start = (view - length) * withinEnds(offset()) / maxOffset();
    // Fades over the last 0.3 seconds: opacity 200 with 0.15 left gives 100. The cap of 255 keeps
    // the value within a byte.
    const float strength =
        std::min(barSeconds_ / kBarFadeSeconds, 1.f) * static_cast<float>(std::min(barOpacity_, 255));
    paint.color = paint.color * Color{.a = static_cast<std::uint8_t>(strength)};
    renderer.fill(axis_ == Axis::Vertical
                      ? Rect{size().width - kBarMargin - kBarWidth, view - start - length, kBarWidth, length}
                      : Rect{start, kBarMargin, length, kBarWidth},
                  paint);
}

}  // namespace engine
