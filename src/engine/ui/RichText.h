// A text of several runs, each in its own style, anchored at its centre.
#pragma once

#include "engine/gfx/TextBlock.h"
#include "engine/scene/Node.h"

namespace engine {

class RichText : public Node {
public:
    explicit RichText(std::vector<TextRun> runs = {});

    void append(TextRun run);
    // 0, the default, keeps it on one line.
    void setWrapWidth(float width);

    // The runs' texts joined.
    std::string text() const;
    Size size() const override;
    // Where the letters put ink, in its own space; empty when nothing shows.
    Rect inkBox() const { return lines().inkBox(); }

protected:
    void draw(Renderer& renderer, const Paint& paint) override;

private:
    const TextBlock& lines() const;

    std::vector<TextRun> runs_;
    float wrapWidth_ = 0;
    mutable std::optional<TextBlock> lines_;
};

}  // namespace engine
