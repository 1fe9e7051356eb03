/*
 * Follows one finger from press to lift and turns it into touch events, and draws the children cut
 * to the box when clipping is on. The listener's callbacks lead to press, follow and lift, which
 * share the followed finger and the pressed state and report through touched. That runs the touch
 * handler and, after Ended, the click handler.
 */
#include "engine/ui/Widget.h"

#include "engine/gfx/Renderer.h"

namespace engine {

void Widget::setTouchable(bool touchable) {
    if (touchable == isTouchable()) return;
    // A press under way is dropped here without a Cancelled event.
    finger_.reset();
    pressed_ = false;
    if (!touchable) {
        stopListeningToTouches();
        return;
    }
    listenToTouches({.began = [this](const Touch& touch) { return press(touch); },
                     .moved = [this](const Touch& touch) { follow(touch); },
                     .ended = [this](const Touch& touch) { lift(touch, true); },
                     .cancelled = [this](const Touch& touch) { lift(touch, false); },
                     .swallows = true,
                     .watchesDescendants = watchesDescendants()});
}

bool Widget::clipsAway(Vec2 world) const {
    return clipping_ && !containsWorldPoint(world);
}

bool Widget::press(const Touch& touch) {
    if (!enabled_ || !touchArea().contains(toLocal(touch.location))) return false;
    // A second finger is swallowed but not followed.
    if (finger_ && *finger_ != touch.finger) return true;

    finger_ = touch.finger;
    pressed_ = true;
    areaWhenPressed_ = toWorldTransform().apply(touchArea());
    touched(TouchEvent::Began, touch);
    return true;
}

void Widget::follow(const Touch& touch) {
    // With no finger followed this returns too, and a swallowed second finger is ignored here and
    // in lift.
    if (finger_ != touch.finger) return;
    pressed_ = isUnder(touch);
    touched(TouchEvent::Moved, touch);
}

void Widget::lift(const Touch& touch, bool released) {
    if (finger_ != touch.finger) return;
    // Cleared before the handlers run, so they see the widget as no longer pressed.
    finger_.reset();
    pressed_ = false;
    const bool counts = released && enabled_ && isShown() && isUnder(touch);
    touched(counts ? TouchEvent::Ended : TouchEvent::Cancelled, touch);
}

bool Widget::isUnder(const Touch& touch) const {
    // The present area counts too, for a widget that has moved along with the finger.
    return areaWhenPressed_.contains(touch.location) || touchArea().contains(toLocal(touch.location));
}

void Widget::touched(TouchEvent event, const Touch&) {
    // Copies, because a handler may replace itself.
    if (const auto handler = onTouch_) handler(*this, event);
    if (event != TouchEvent::Ended) return;
    if (const auto handler = onClick_) handler(*this);
}

void Widget::drawTree(Renderer& renderer, const Paint& paint) {
    if (!clipping_) {
        Node::drawTree(renderer, paint);
        return;
    }
    const Rect window = paint.transform.apply(Rect::of({}, size()));
    if (window.intersection(renderer.visibleArea()).empty()) return;
    renderer.clipToBox(window, [&] { Node::drawTree(renderer, paint); });
}

}  // namespace engine
