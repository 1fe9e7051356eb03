// A box that can follow one finger at a time. While touchable and enabled it swallows the touches that begin on it.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Ended is a release on the widget. A release elsewhere, or after it was disabled or hidden, is Cancelled.
enum class TouchEvent { Began, Moved, Ended, Cancelled };

class Widget : public Node {
public:
    using TouchHandler = std::function<void(Widget& sender, TouchEvent event)>;

    bool isTouchable() const { return touchListener() != nullptr; }
    void setTouchable(bool touchable);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // A finger that began on it is down and over it.
    bool isPressed() const { return pressed_; }

    // Cuts the children off at the widget's box.
    void setClipping(bool clipping) { clipping_ = clipping; }
    bool isClipping() const { return clipping_; }
    bool clipsAway(Vec2 world) const override;

    // A handler may replace itself or remove the widget. The click follows the Ended event.
    void onTouch(TouchHandler handler) { onTouch_ = std::move(handler); }
    void onClick(std::function<void(Widget& sender)> handler) { onClick_ = std::move(handler); }

protected:
    // Runs the handlers. A subclass adds its own response around it.
    virtual void touched(TouchEvent event, const Touch& touch);
    // Where it can be touched, in its own space.
    virtual Rect touchArea() const { return Rect::of({}, size()); }
    // Whether it also follows the fingers that its descendants take.
    virtual bool watchesDescendants() const { return false; }
    void drawTree(Renderer& renderer, const Paint& paint) override;

private:
    bool press(const Touch& touch);
    void follow(const Touch& touch);
    void lift(const Touch& touch, bool released);
    bool isUnder(const Touch& touch) const;

    TouchHandler onTouch_;
    std::function<void(Widget&)> onClick_;
    std::optional<int> finger_;
    Rect areaWhenPressed_;  // in window points: a handler that shrinks the widget must not make the release miss
    bool enabled_ = true;
    bool pressed_ = false;
    bool clipping_ = false;
};

}  // namespace engine
