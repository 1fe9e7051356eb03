/*
 * Finds each character's cell by its distance from the strip's first character and draws the cells
 * in a row. Measuring and drawing use the same step, cell width plus spacing.
 */
#include "engine/ui/Digits.h"

#include "engine/gfx/Renderer.h"

namespace engine {

Digits::Digits() {
    setAnchor(kCentreAnchor);
}

Digits::Digits(const std::string& image, Size cell, char first) : Digits() {
    setStrip(image, cell, first);
}

void Digits::setStrip(const std::string& image, Size cell, char first) {
    strip_ = spriteFrames().picture(image);
    cell_ = cell;
    first_ = first;
}

Size Digits::size() const {
    const auto count = static_cast<float>(text_.size());
    // No spacing follows the last cell: three cells 20 wide at spacing -2 take 3 * 18 + 2 = 56.
    return {text_.empty() ? 0 : count * (cell_.width + spacing_) - spacing_, cell_.height};
}

void Digits::draw(Renderer& renderer, const Paint& paint) {
    if (!strip_) return;
    Rect target = Rect::of({}, cell_);
    for (const char character : text_) {
        const auto index = static_cast<float>(character - first_);
        const Rect source = Rect::of({index * cell_.width, strip_->size.height - cell_.height}, cell_);
        // Testing the centre lets the strip be slightly narrower than its whole cells.
        if (index >= 0 && source.centre().x < strip_->size.width) renderer.draw(*strip_, source, target, paint);
        target.x += cell_.width + spacing_;
    }
}

}  // namespace engine
