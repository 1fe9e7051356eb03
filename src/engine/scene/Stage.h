// The running scene, and the step that moves everything in it.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Stage {
public:
    // The design resolution: the window's size in points, however many pixels show it.
    Size windowSize() const { return windowSize_; }
    void setWindowSize(Size size) { windowSize_ = size; }

    Node* scene() const { return scene_.get(); }
    // Null empties the stage.
    void runScene(Ref<Node> scene);
    // Fades to black and back in `seconds`. The new scene runs from now on, but takes no touch until the fade ends.
    void fadeToScene(Ref<Node> scene, float seconds);
    bool isFading() const { return fadeLeft_ > 0; }

    TouchDispatcher& touches() { return touches_; }

    // One game step: actions and timelines, updates, timers, then the work queued for the next tick, and last the
    // after-step work.
    void step();
    // The game closes there what one step changed, so that it can treat the step as one.
    void setAfterStep(std::function<void()> work) { afterStep_ = std::move(work); }
    // Runs the after-step work now, for what changed since the last step: when the game goes to the background, where
    // no step may come before it is ended.
    void closeStep() const {
        if (afterStep_) afterStep_();
    }
    // Draws between the renderer's beginFrame and endFrame. Drawing changes nothing, so it may be skipped.
    void draw(Renderer& renderer);

private:
    friend class Node;

    Size windowSize_{960, 640};
    Ref<Node> scene_;
    Ref<Node> fadingOut_;
    float fadeSeconds_ = 0;
    float fadeLeft_ = 0;
    TouchDispatcher touches_;
    std::function<void()> afterStep_;
    std::vector<Weak<Node>> awake_;  // the nodes that have anything to step, in the order they got it
};

Stage& stage();

inline Size windowSize() {
    return stage().windowSize();
}

}  // namespace engine
