// A picture revealed like a clock hand sweeping clockwise from the top.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class RadialProgress : public Sprite {
public:
    using Sprite::Sprite;

    // Kept within 0 to 100.
    void setPercent(float percent);

protected:
    void draw(Renderer& renderer, const Paint& paint) override;

private:
    float percent_ = 0;
};

}  // namespace engine
