/*
 * Fills its box with one colour, tinted by the inherited paint.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/gfx/Renderer.h"
#include "engine/scene/Stage.h"

namespace engine {

ColorLayer::ColorLayer(Color fill) : fill_(fill) {
    Node::setSize(windowSize());
}

void ColorLayer::draw(Renderer& renderer, const Paint& paint) {
    // A copy, as the children are drawn with the original paint.
    Paint filled = paint;
    filled.color = paint.color * fill_;
    if (filled.color.a > 0) renderer.fill(Rect::of({}, size()), filled);
}

}  // namespace engine
