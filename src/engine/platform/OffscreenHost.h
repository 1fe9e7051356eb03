// Runs an application with no display or sound, for tools. The caller takes the steps, and draws only when it wants.
#pragma once

#include <memory>

#include "engine/platform/Offscreen.h"
#include "engine/platform/Runtime.h"

namespace engine {

class OffscreenHost {
public:
    explicit OffscreenHost(std::unique_ptr<Application> application) : runtime_(std::move(application)) {}

    Failure start(const RuntimeOptions& options);
    Runtime& runtime() { return runtime_; }

    // Does nothing in the background.
    void step();

    // Draws the stage, or anything else, as the frame that `lastFrame` gives. The first call starts the graphics.
    Failure drawStage();
    Failure draw(Size surfacePixels, Size designSize, const std::function<void(Renderer&)>& content);
    Pixels lastFrame() const { return offscreen_->read(); }
    // Null until the first drawing.
    Renderer* renderer() { return offscreen_ ? &offscreen_->renderer() : nullptr; }

private:
    std::unique_ptr<Offscreen> offscreen_;  // outlives the runtime, whose textures it holds
    Runtime runtime_;
    Size windowPixels_;
};

}  // namespace engine
