/*
 * Keeps one styled run of text and the lines broken from it. A setter that changes something drops
 * the lines, and the next measuring or drawing makes them again through `breakLines`. The setters
 * for single style fields change a copy and hand it to `setStyle`, so they share its check for an
 * unchanged style.
 */
#include "engine/ui/Label.h"

namespace engine {

Label::Label(std::string text, float fontSize) : run_{std::move(text), {.fontSize = fontSize}} {
    setAnchor(kCentreAnchor);
}

void Label::setText(std::string text) {
    if (text == run_.text) return;
    run_.text = std::move(text);
    forgetLines();
}

void Label::setStyle(TextStyle style) {
    if (style == run_.style) return;
    run_.style = std::move(style);
    forgetLines();
}

void Label::setFontSize(float size) {
    TextStyle changed = style();
    changed.fontSize = size;
    setStyle(std::move(changed));
}

void Label::setColor(Color color) {
    TextStyle changed = style();
    changed.color = color;
    setStyle(std::move(changed));
}

void Label::setOutline(Color color, float width) {
    TextStyle changed = style();
    changed.outlineColor = color;
    changed.outline = width;
    setStyle(std::move(changed));
}

void Label::setAlign(Align align) {
    if (align == align_) return;
    align_ = align;
    forgetLines();
}

Size Label::size() const {
    return lines().size();
}

const TextBlock& Label::lines() const {
    // The reference handed out lasts until the next `forgetLines`.
    if (!lines_) lines_ = breakLines();
    return *lines_;
}

TextBlock Label::breakLines() const {
    return TextBlock({run_}, 0, align_);
}

void Label::draw(Renderer& renderer, const Paint& paint) {
    lines().draw(renderer, paint);
}

}  // namespace engine
