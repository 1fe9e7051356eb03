// A picture shown up to a percentage of its length.
#pragma once

#include "engine/ui/Image.h"

namespace engine {

class LoadingBar : public Image {
public:
    // The way it grows.
    enum class Direction { Right, Left, Up };

    using Image::Image;

    float percent() const { return percent_; }
    // Kept within 0 to 100.
    void setPercent(float percent);
    void setDirection(Direction direction) { direction_ = direction; }

protected:
    void draw(Renderer& renderer, const Paint& paint) override;

private:
    float percent_ = 100;
    Direction direction_ = Direction::Right;
};

}  // namespace engine
