// A box of one colour, at first as large as the window.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ColorLayer : public Node {
public:
    explicit ColorLayer(Color fill = kBlack);

    // The fill's alpha is its own: unlike the opacity, the children do not inherit it.
    void setFill(Color fill) { fill_ = fill; }
    Color fill() const { return fill_; }

protected:
    void draw(Renderer& renderer, const Paint& paint) override;

private:
    Color fill_;
};

}  // namespace engine
