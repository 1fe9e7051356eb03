// A text in one style, anchored at its centre, whose box is as large as the text.
#pragma once

#include "engine/gfx/TextBlock.h"
#include "engine/scene/Node.h"

namespace engine {

class Label : public Node {
public:
    explicit Label(std::string text = {}, float fontSize = TextStyle{}.fontSize);

    // Setting what is already there costs nothing, and lines are broken only when measured or drawn.
    const std::string& text() const { return run_.text; }
    void setText(std::string text);

    const TextStyle& style() const { return run_.style; }
    void setStyle(TextStyle style);
    void setFontSize(float size);
    void setColor(Color color);
    void setOutline(Color color, float width);
    void setAlign(Align align);

    Size size() const override;
    // Where the letters put ink, in the label's own space; empty when nothing shows.
    virtual Rect inkBox() const { return lines().inkBox(); }

protected:
    void draw(Renderer& renderer, const Paint& paint) override;

    const TextRun& textRun() const { return run_; }
    Align align() const { return align_; }
    const TextBlock& lines() const;
    virtual TextBlock breakLines() const;
    void forgetLines() { lines_.reset(); }

private:
    TextRun run_;
    Align align_ = Align::Left;
    mutable std::optional<TextBlock> lines_;
};

}  // namespace engine
