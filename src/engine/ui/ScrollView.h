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

private:
    Ref<Node> content_;
    Axis axis_ = Axis::Vertical;
    int barOpacity_ = 110;
};

}  // namespace engine
