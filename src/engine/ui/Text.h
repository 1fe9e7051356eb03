// The text widget of layouts: a label that can be given an area, inside which it wraps and shrinks to fit.
#pragma once

#include "engine/ui/Label.h"

namespace engine {

enum class VerticalAlign { Top, Centre, Bottom };

class Text : public Label {
public:
    using Label::Label;

    // A height of 0 only wraps, and the box grows with the lines.
    void setSize(Size area) override;
    Size size() const override;
    void setVerticalAlign(VerticalAlign align) { verticalAlign_ = align; }
    Rect inkBox() const override;

protected:
    void draw(Renderer& renderer, const Paint& paint) override;
    TextBlock breakLines() const override;

private:
    // Where the lines' lower left lies in the area.
    Vec2 linesCorner() const;

    Size area_;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
};

}  // namespace engine
