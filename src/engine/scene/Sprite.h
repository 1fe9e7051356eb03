// A picture, anchored at its centre.
#pragma once

#include "engine/gfx/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    Sprite();
    // A frame of a loaded sheet, or a path. One that is missing is logged and shows nothing.
    explicit Sprite(const std::string& image);

    // Both give the sprite the picture's size, unless `setSize` has fixed another.
    void setImage(const std::string& image);
    void setFrame(Ref<SpriteFrame> frame);
    const Ref<SpriteFrame>& frame() const { return frame_; }

    // Stretches the picture, this one and any later.
    void setSize(Size size) override;

    // Mirrors the picture inside its box, leaving the children alone.
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }

protected:
    void draw(Renderer& renderer, const Paint& paint) override;
    // The box to draw into, mirrored as the flips say.
    Rect target() const;

private:
    Ref<SpriteFrame> frame_;
    bool sizeFixed_ = false;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
