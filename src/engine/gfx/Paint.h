// How something is placed and coloured when it is drawn. A node passes its own on to its children.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

struct Paint {
    Transform transform;  // to window points
    Color color;          // tint, with the opacity as its alpha
    float hue = 0;        // a turn of the colour wheel, in degrees
    bool grey = false;
    bool additive = false;  // adds light instead of covering
};

// The borders of a nine-slice picture, which keep their size while the middle stretches.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

}  // namespace engine
