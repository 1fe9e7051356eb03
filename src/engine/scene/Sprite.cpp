/*
 * Ties a node's size to its picture until `setSize` fixes it, and draws the whole frame into that
 * box.
 */
#include "engine/scene/Sprite.h"

#include "engine/gfx/Renderer.h"

namespace engine {

Sprite::Sprite() {
    setAnchor(kCentreAnchor);
}

Sprite::Sprite(const std::string& image) : Sprite() {
    setImage(image);
}

void Sprite::setImage(const std::string& image) {
    setFrame(spriteFrames().picture(image));
}

void Sprite::setFrame(Ref<SpriteFrame> frame) {
    frame_ = std::move(frame);
    // Calls the base version, because the override would mark the size as fixed.
    if (frame_ && !sizeFixed_) Node::setSize(frame_->size);
}

void Sprite::setSize(Size size) {
    sizeFixed_ = true;
    Node::setSize(size);
}

Rect Sprite::target() const {
    const auto [width, height] = size();
    // Flipped across, a width of 100 gives x 100 and width -100: the same box from its other edge.
    return {flipX_ ? width : 0, flipY_ ? height : 0, flipX_ ? -width : width, flipY_ ? -height : height};
}

void Sprite::draw(Renderer& renderer, const Paint& paint) {
    if (frame_) renderer.draw(*frame_, Rect::of({}, frame_->size), target(), paint);
}

}  // namespace engine
