// Draws frames with no display, for tools and tests. There may be one at a time.
#pragma once

#include <functional>

#include "engine/gfx/Pixels.h"
#include "engine/platform/Window.h"

namespace engine {

class Offscreen {
public:
    Failure open();

    // Draws one frame and waits until it is finished.
    void draw(Size surfacePixels, Size designSize, const std::function<void(Renderer&)>& content);
    Renderer& renderer() { return window_.renderer(); }
    // The frame drawn last.
    Pixels read() const;

private:
    void resize(Size surfacePixels);

    Window window_;  // the buffers below end with its context
    unsigned colorBuffer_ = 0;
    unsigned stencilBuffer_ = 0;
    Size size_;
};

}  // namespace engine
