// UTF-8 text broken into lines and ready to draw. Measuring needs no graphics context.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Paint.h"

namespace engine {

class Renderer;

enum class Align { Left, Centre, Right };

struct TextStyle {
    std::string font;  // a path; empty for "fonts/default.ttf"
    float fontSize = 22;
    Color color = kWhite;
    float outline = 0;  // width in points
    Color outlineColor = kBlack;

    bool operator==(const TextStyle&) const = default;
};

// A stretch of text in one style.
struct TextRun {
    std::string text;
    TextStyle style;
};

class TextBlock {
public:
    TextBlock();
    // Lines end at '\n' and, when `wrapWidth` is above 0, between words (or inside one that is too long).
    TextBlock(const std::vector<TextRun>& runs, float wrapWidth, Align align);
    TextBlock(TextBlock&&) noexcept;
    TextBlock& operator=(TextBlock&&) noexcept;
    ~TextBlock();

    // The widest line by the height of all lines, without the outline; the same at every window size.
    Size size() const { return size_; }
    // Where the letters and their outlines put ink, from the block's lower left; empty when nothing shows.
    Rect inkBox() const;
    // Draws with the block's lower left at the origin, from glyphs as fine as the window's pixels.
    void draw(Renderer& renderer, const Paint& paint) const;

private:
    struct Glyphs;
    std::unique_ptr<Glyphs> glyphs_;
    Size size_;
};

}  // namespace engine
