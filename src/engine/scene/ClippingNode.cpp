/*
 * Draws its children through the renderer's clip, handing it one callback for the stencil's shape
 * and one for the content.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/gfx/Renderer.h"

namespace engine {

void ClippingNode::drawTree(Renderer& renderer, const Paint& paint) {
    const auto content = [&] { Node::drawTree(renderer, paint); };
    const Ref<Node> stencil = stencil_.lock();
    // A missing stencil counts as an empty shape: nothing lies inside it and everything outside.
    if (!stencil || !stencil->parent()) {
        if (inverted_) content();
        return;
    }

    const auto shape = [&] {
        const bool wasVisible = stencil->visible();
        // `render` skips hidden nodes, so the stencil is made visible for this call alone.
        stencil->setVisible(true);
        stencil->render(renderer, {.transform = stencil->parent()->toWorldTransform()});
        stencil->setVisible(wasVisible);
    };
    renderer.clipToShape(shape, threshold_, inverted_, content);
}

}  // namespace engine
