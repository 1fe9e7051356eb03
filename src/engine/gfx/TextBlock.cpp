/*
 * Turns runs of styled UTF-8 text into placed letters and draws them. The constructor decodes the
 * runs into one flat array of letters, cuts that array into lines and gives the letters pen
 * positions in points from the block's lower left. Drawing walks the same array and asks the
 * renderer's glyph atlas for a picture of each visible letter at a size that suits the transform.
 * Letters point at their styles and lines are views into the letters, so neither array may
 * reallocate once something refers into it.
 */
#include "engine/gfx/TextBlock.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/geometric.hpp>
#include <optional>
#include <span>

#include "engine/gfx/GlyphAtlas.h"
#include "engine/gfx/Renderer.h"

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xfffd;
// A text measured and then wrapped at that very width must not break.
constexpr float kWrapSlack = 0.01f;

struct Style : TextStyle {
    Font* face = nullptr;
};

struct Letter {
    char32_t character = 0;
    const Style* style = nullptr;
    float advance = 0;
    float kerning = 0;  // against the letter before it
    Vec2 pen{0, 0};
};

struct Line {
    std::span<Letter> letters;
    float width = 0;
    float ascent = 0;
    float descent = 0;
};

// Takes the first character off UTF-8 text.
char32_t takeCharacter(std::string_view& text) {
    // The text must not be empty. The leading one bits of the first byte give the length of the
    // sequence, and the mask keeps the payload bits after them. For the bytes C3 A9 the length is
    // 2, the mask 0x1f leaves 3, and 3 << 6 | 0x29 gives U+00E9.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A lone one bit marks a continuation byte without a lead. Only that byte is used up, so
    // decoding picks up again at the next one.
    if (length == 1 || length > 4) return kReplacementCharacter;
    char32_t character = lead & (0xff >> (length + 1));
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text, since it may begin a character of its
        // own.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

void appendLetters(std::vector<Letter>& letters, std::string_view text, const Style& style) {
    char32_t previous = 0;
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        // Skipped without touching `previous`, so "\r\n" makes one line break.
        if (character == '\r') continue;
        // A tab becomes a plain space, and a line break stays in the array as a letter with no
        // advance.
        Letter& letter = letters.emplace_back(Letter{character == '\t' ? U' ' : character, &style});
        if (character != '\n') letter.advance = style.face->advance(letter.character) * style.fontSize;
        // Only two visible neighbours of the same run are kerned, because `previous` starts at 0
        // with each run.
        if (previous > ' ' && character > ' ')
            letter.kerning = style.face->kerning(previous, character) * style.fontSize;
        previous = character;
    }
}

// How many of the letters go on the next line, with the spaces or the line break that end it.
std::size_t lineLength(std::span<const Letter> letters, float wrapWidth) {
    // Stays 0 until a space has been passed, which tells a break between words from one inside a
    // word. With a wrap width of 50 and letters 12 wide, "ab cd" reaches 60 at the 'd' and breaks
    // after 3 letters, the space included; "abcde" has no space and breaks after 4.
    std::size_t wordStart = 0;
    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Letter& letter = letters[i];
        if (letter.character == '\n') return i + 1;
        width += letter.advance + (i > 0 ? letter.kerning : 0);
        if (letter.character == ' ') {
            // A space does not itself cause a break, so spaces may run past the wrap width and
            // stay on the line they end.
            wordStart = i + 1;
        } else if (wrapWidth > 0 && width > wrapWidth + kWrapSlack && i > 0) {
            // Reached only with `i` above 0, so a line takes at least one letter however narrow
            // the wrap width is. Without that, `breakIntoLines` would loop forever.
            return wordStart > 0 ? wordStart : i;
        }
    }
    return letters.size();
}

// Sets the pens along the line. Spaces at its end take no room unless the text ends there.
Line setLine(std::span<Letter> letters, bool keepsSpaces) {
    Line line{letters};
    float x = 0;
    for (Letter& letter : letters) {
        // The first letter of a line has no neighbour to its left. `lineLength` leaves this
        // kerning out too, and the two must agree on widths.
        if (&letter != letters.data()) x += letter.kerning;
        letter.pen.x = x;
        x += letter.advance;
        if (letter.character > ' ' || keepsSpaces) line.width = x;
        // The tallest letter decides, so styles of different sizes share a baseline. A blank line
        // still has height, because its line break carries a style.
        line.ascent = std::max(line.ascent, letter.style->face->ascent() * letter.style->fontSize);
        line.descent = std::max(line.descent, letter.style->face->descent() * letter.style->fontSize);
    }
    return line;
}

std::vector<Line> breakIntoLines(std::span<Letter> letters, float wrapWidth) {
    std::vector<Line> lines;
    // Text that ends in a line break gets no empty line after it, as nothing is left once the
    // break is taken.
    while (!letters.empty()) {
        const std::size_t length = lineLength(letters, wrapWidth);
        lines.push_back(setLine(letters.first(length), length == letters.size() && wrapWidth <= 0));
        letters = letters.subspan(length);
    }
    return lines;
}

float shareOfSpareWidth(Align align) {
    return align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1;
}

// Glyphs are made for a few scales only, so that a text that zooms does not fill the atlas.
float glyphScaleFor(float scale) {
    // A scale of 1.3 uses glyphs made for 1.5. Above 2.5 the glyphs stay at 3 and are stretched.
    return scale < 0.6f ? 0.5f : scale < 1.25f ? 1 : scale < 1.75f ? 1.5f : scale < 2.5f ? 2 : 3;
}

// Draws letters from glyphs that suit the size they have on the surface.
class Typesetter {
public:
    Typesetter(Renderer& renderer, const Paint& paint) : renderer_(renderer), paint_(paint), tint_(paint.color) {
        const Transform& transform = paint.transform;
        // The longer axis counts, so a text stretched one way still has enough pixels in that
        // direction.
        const float scale = std::max(glm::length(transform.xAxis), glm::length(transform.yAxis));
        density_ = glyphScaleFor(scale) * renderer.pixelsPerPoint().y;
        // The origin is left out of this test: a block that is only moved can still be drawn pixel
        // for pixel.
        unscaled_ = transform.xAxis == Vec2(1, 0) && transform.yAxis == Vec2(0, 1);
    }

    void draw(const Letter& letter, Color color, float outline) {
        const Style& style = *letter.style;
        if (letter.character <= ' ' || style.fontSize <= 0) return;
        const float wanted = style.fontSize * density_;
        const float pixelSize = std::clamp<float>(std::round(wanted), 1, GlyphAtlas::kLargestGlyph);
        const bool pixelForPixel = unscaled_ && wanted <= GlyphAtlas::kLargestGlyph;
        // The atlas makes glyphs in whole pixel sizes. At font size 22 and density 1.3 the wanted
        // 28.6 becomes 29; unscaled, the glyph is drawn at 1.3 so that its pixels are not
        // resampled, while otherwise 29 / 22 brings it to exactly the size asked for.
        const float density = pixelForPixel ? density_ : pixelSize / style.fontSize;

        // Horizontal strokes are crisp when the baseline lies between two rows of pixels.
        Vec2 pen = letter.pen;
        if (pixelForPixel) {
            const float originY = paint_.transform.origin.y;
            // The rounding has to happen where the baseline lands on the surface, hence the origin
            // is added first and taken off after. At density 1.5 a baseline at 10.5 points is
            // 15.75 pixels, which becomes 16, or about 10.67 points.
            pen.y = std::round((pen.y + originY) * density) / density - originY;
        }

        // Quarter pixel steps let nearly equal outlines ask for the same glyph: 1.3 pixels become
        // 1.25. Half the glyph's size is the limit.
        const float outlinePixels = std::min(std::round(outline * density * 4) / 4, pixelSize / 2);
        const SpriteFrame& glyph =
            renderer_.glyphAtlas().glyph({style.face, letter.character, static_cast<int>(pixelSize), outlinePixels});
        // Here the bounds are in glyph pixels; dividing by the density turns them into points.
        const Rect& box = glyph.bounds;
        paint_.color = tint_ * color;
        renderer_.draw(glyph, box, Rect::of(pen + box.origin() / density, {box.width / density, box.height / density}),
                       paint_);
    }

private:
    Renderer& renderer_;
    Paint paint_;
    Color tint_;
    float density_;  // glyph pixels to a point of the text
    bool unscaled_;
};

}  // namespace

struct TextBlock::Glyphs {
    std::vector<Style> styles;
    std::vector<Letter> letters;
    float overhang = 0;  // the most that ink can lie outside the block's box
};

// These are defaulted here because the header knows `Glyphs` only by name. A block that is
// default-made or moved from has null `glyphs_`, which `inkBox` and `draw` check for.
TextBlock::TextBlock() = default;
TextBlock::TextBlock(TextBlock&&) noexcept = default;
TextBlock& TextBlock::operator=(TextBlock&&) noexcept = default;
TextBlock::~TextBlock() = default;

TextBlock::TextBlock(const std::vector<TextRun>& runs, float wrapWidth, Align align)
    : glyphs_(std::make_unique<Glyphs>()) {
    glyphs_->styles.reserve(runs.size());  // letters point into it
    for (const auto& [text, style] : runs) {
        if (text.empty()) continue;
        appendLetters(glyphs_->letters, text, glyphs_->styles.emplace_back(Style{style, &Font::get(style.font)}));
        glyphs_->overhang = std::max(glyphs_->overhang, style.outline + style.fontSize / 2);
    }

    const std::vector<Line> lines = breakIntoLines(glyphs_->letters, wrapWidth);
    for (const Line& line : lines) {
        size_.width = std::max(size_.width, line.width);
        size_.height += line.ascent + line.descent;
    }
    // Heights grow upwards, so lines are placed from the top down. Two lines with ascent 18 and
    // descent 6 make a height of 48 and baselines at 30 and 6.
    float top = size_.height;
    for (const Line& line : lines) {
        const Vec2 start{(size_.width - line.width) * shareOfSpareWidth(align), top - line.ascent};
        for (Letter& letter : line.letters) letter.pen += start;
        top -= line.ascent + line.descent;
    }
}

Rect TextBlock::inkBox() const {
    if (!glyphs_) return {};
    std::optional<Rect> ink;
    for (const Letter& letter : glyphs_->letters) {
        const Style& style = *letter.style;
        // Taken from the font and not from the atlas, so this works without a renderer and knows
        // nothing of pixel rounding.
        const Rect glyph = style.face->inkBox(letter.character);
        if (glyph.empty() || style.fontSize <= 0) continue;
        const float grow = style.outline;
        const Rect box{letter.pen.x + glyph.x * style.fontSize - grow, letter.pen.y + glyph.y * style.fontSize - grow,
                       glyph.width * style.fontSize + 2 * grow, glyph.height * style.fontSize + 2 * grow};
        // The first box is taken as it is; merging it with an empty one would pull the block's
        // origin into the result.
        if (!ink) {
            ink = box;
            continue;
        }
        // Both far edges are worked out before `x` and `y` move, because they depend on the old
        // values.
        const float right = std::max(ink->maxX(), box.maxX());
        const float top = std::max(ink->maxY(), box.maxY());
        ink->x = std::min(ink->x, box.x);
        ink->y = std::min(ink->y, box.y);
        ink->width = right - ink->x;
        ink->height = top - ink->y;
    }
    return ink.value_or(Rect{});
}

void TextBlock::draw(Renderer& renderer, const Paint& paint) const {
    if (!glyphs_ || paint.color.a == 0) return;
    const float margin = glyphs_->overhang;
    // The block's box widened by the overhang, so that a text is not skipped while an outline or a
    // slanted letter still reaches into view.
    const Rect reach{-margin, -margin, size_.width + 2 * margin, size_.height + 2 * margin};
    if (!paint.transform.apply(reach).intersects(renderer.visibleArea())) return;

    // Every outline first, so that none cuts into the letter before it.
    Typesetter typesetter(renderer, paint);
    for (const Letter& letter : glyphs_->letters) {
        if (letter.style->outline > 0) typesetter.draw(letter, letter.style->outlineColor, letter.style->outline);
    }
    for (const Letter& letter : glyphs_->letters) typesetter.draw(letter, letter.style->color, 0);
}

}  // namespace engine
