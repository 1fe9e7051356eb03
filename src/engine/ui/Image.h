// A sprite whose borders keep their size when it is stretched.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class Image : public Sprite {
public:
    using Sprite::Sprite;

    void setSlice(Insets borders) { borders_ = borders; }
    const Insets& slice() const { return borders_; }

protected:
    void draw(Renderer& renderer, const Paint& paint) override;
    bool isSliced() const;
    // Mirrors the box as the flips say.
    Paint flipped(Paint paint) const;

private:
    Insets borders_;
};

}  // namespace engine
