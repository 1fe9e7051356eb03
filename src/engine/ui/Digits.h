// A number drawn from a strip of equal cells that hold consecutive characters, anchored at its centre.
#pragma once

#include "engine/gfx/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Digits : public Node {
public:
    Digits();
    Digits(const std::string& image, Size cell, char first);

    void setStrip(const std::string& image, Size cell, char first);
    // Added between cells; negative draws them closer.
    void setSpacing(float spacing) { spacing_ = spacing; }

    // A character that the strip lacks leaves a gap.
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    Size size() const override;

protected:
    void draw(Renderer& renderer, const Paint& paint) override;

private:
    Ref<SpriteFrame> strip_;
    Size cell_;
    char first_ = '0';
    float spacing_ = 0;
    std::string text_;
};

}  // namespace engine
