/*
 * Breaks a label's text into lines inside an area and places them there by the two alignments.
 * Setting another area forgets the lines, and breakLines makes them with a smaller font while they
 * are too high. A side of the area that is 0 takes its length from the lines, so the size can
 * depend on the breaking.
 */
#include "engine/ui/Text.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kSmallestFontSize = 10;
constexpr float kShrinkStep = 0.95f;

// The share of the spare room that lies to the left of the lines, and below them.
float leftShare(Align align) {
    return align == Align::Left ? 0.f : align == Align::Centre ? 0.5f : 1.f;
}

float lowerShare(VerticalAlign align) {
    return align == VerticalAlign::Bottom ? 0.f : align == VerticalAlign::Centre ? 0.5f : 1.f;
}

}  // namespace

void Text::setSize(Size area) {
    if (area == area_) return;
    area_ = area;
    forgetLines();
}

Size Text::size() const {
    return {area_.width > 0 ? area_.width : lines().size().width,
            area_.height > 0 ? area_.height : lines().size().height};
}

TextBlock Text::breakLines() const {
    std::vector runs{textRun()};
    float& fontSize = runs.front().style.fontSize;
    // From 30 the sizes tried are 28, 26, 24. Flooring lowers the size each time, so the loop
    // ends, and at 10 or below the block is returned even if it is still too high.
    for (;; fontSize = std::floor(fontSize * kShrinkStep)) {
        TextBlock block(runs, area_.width, align());
        if (area_.height <= 0 || block.size().height <= area_.height || !(fontSize > kSmallestFontSize)) return block;
    }
}

Vec2 Text::linesCorner() const {
    // Lines higher than the area make this negative, so with Top they run out below it.
    const Vec2 spare = size().toVec() - lines().size().toVec();
    return spare * Vec2{leftShare(align()), lowerShare(verticalAlign_)};
}

Rect Text::inkBox() const {
    const Rect ink = Label::inkBox();
    return ink.empty() ? ink : ink.movedBy(linesCorner());
}

void Text::draw(Renderer& renderer, const Paint& paint) {
    Paint placed = paint;
    placed.transform.origin = paint.transform.apply(linesCorner());
    Label::draw(renderer, placed);
}

}  // namespace engine
