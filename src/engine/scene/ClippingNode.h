// Shows its children only inside, or only outside, the shape that another node draws.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    // The stencil is borrowed: a hidden child, or a node anywhere else in the scene. It cuts where it stands, hidden
    // or not, and cuts nothing once it has gone.
    void setStencil(Weak<Node> stencil) { stencil_ = std::move(stencil); }
    void setInverted(bool inverted) { inverted_ = inverted; }
    // The shape is where the stencil's alpha is above this (0 to 1).
    void setAlphaThreshold(float threshold) { threshold_ = threshold; }

protected:
    void drawTree(Renderer& renderer, const Paint& paint) override;

private:
    Weak<Node> stencil_;
    float threshold_ = 0;
    bool inverted_ = false;
};

}  // namespace engine
