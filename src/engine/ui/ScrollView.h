// A window onto larger content, dragged along one axis with inertia. A drag cancels the button it began on.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

enum class Axis { Vertical, Horizontal };

class ScrollView : public Widget {
public:
    ScrollView();
    bool init() override;

    Axis axis() const { return axis_; }
    void setAxis(Axis axis);
    void setSize(Size size) override;

    // The node to add things to. Its position is its lower left in the view: y runs from view height - content height
    // (showing the top) up to 0, and x from 0 (showing the left end) down to view width - content width.
    Node& content() const { return *content_; }
    // Never less than the view. The distance scrolled from the top or left is kept as far as it fits.
    void setContentSize(Size size);

    // How far it has scrolled from the top or left, in points, and the most it can.
    float offset() const;
    float maxOffset() const;
    // Both stop at the ends; 0 seconds jumps.
    void scrollToOffset(float offset, float seconds = 0);
    void scrollToPercent(float percent, float seconds = 0);
    // Gliding to a place or coasting after a drag.
    bool isAutoScrolling() const;

    void setScrollBarOpacity(int opacity) { barOpacity_ = opacity; }

protected:
    // The finger has left, moving the offset by `speed` points a second.
    virtual void letGo(float speed);

    void touched(TouchEvent event, const Touch& touch) override;
    bool watchesDescendants() const override { return true; }
    void animate(float dt) override;
    void onExit() override;
    void drawTree(Renderer& renderer, const Paint& paint) override;

    // The part of a size, or of a distance across the view, that counts toward the offset.
    float lengthOf(Size size) const { return axis_ == Axis::Vertical ? size.height : size.width; }
    float along(Vec2 distance) const { return axis_ == Axis::Vertical ? distance.y : -distance.x; }

private:
    enum class Motion { Resting, Held, Dragged, Coasting, Gliding };
    struct Glide {
        float from = 0;
        float to = 0;
        float seconds = 0;
        float elapsed = 0;
    };

    void hold(const Touch& touch);
    void startDrag(const Touch& touch);
    void drag(const Touch& touch);
    void release();
    void measureSpeed(float dt);
    void coast(float dt);
    void glide(float dt);
    void begin(Motion motion);
    void place(float offset);
    float withinEnds(float offset) const;
    float mostOvershoot() const;
    void drawBar(Renderer& renderer, Paint paint) const;

    Ref<Node> content_;
    Size wantedContentSize_;
    Motion motion_ = Motion::Resting;
    Glide glide_;
    float speed_ = 0;
    float unmeasured_ = 0;  // dragged since the last step
    float barSeconds_ = 0;  // until the scroll bar has faded away
    Axis axis_ = Axis::Vertical;
    int barOpacity_ = 110;
};

}  // namespace engine
