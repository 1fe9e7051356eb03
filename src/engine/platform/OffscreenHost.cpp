/*
 * Steps and draws an application on demand, opening the offscreen graphics at the first drawing.
 * `start` comes before `drawStage`, which uses the size kept there.
 */
#include "engine/platform/OffscreenHost.h"

#include "engine/scene/Stage.h"

namespace engine {

Failure OffscreenHost::start(const RuntimeOptions& options) {
    windowPixels_ = options.windowPixels;
    return runtime_.start(options);
}

void OffscreenHost::step() {
    if (!runtime_.isInBackground()) stage().step();
}

Failure OffscreenHost::drawStage() {
    return draw(windowPixels_, windowSize(), [](Renderer& renderer) { stage().draw(renderer); });
}

Failure OffscreenHost::draw(Size surfacePixels, Size designSize, const std::function<void(Renderer&)>& content) {
    if (!offscreen_) {
        // Kept only once it has opened, so after a failure the next drawing tries again.
        auto opened = std::make_unique<Offscreen>();
        if (auto failure = opened->open()) return failure;
        offscreen_ = std::move(opened);
    }
    offscreen_->draw(surfacePixels, designSize, content);
    frameShown();
    return {};
}

}  // namespace engine
