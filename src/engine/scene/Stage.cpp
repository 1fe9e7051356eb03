/*
 * Swaps scenes, steps the awake nodes phase by phase and draws the scene under any fade. Nodes
 * enter the list through `Node::wake`, and `step` removes those that are idle or gone once all
 * phases and queued work are done.
 */
#include "engine/scene/Stage.h"

#include <cmath>
#include <utility>

#include "engine/core/Scheduler.h"
#include "engine/gfx/Renderer.h"

namespace engine {

void Stage::runScene(Ref<Node> scene) {
    touches_.cancelAll();
    fadingOut_.reset();
    fadeLeft_ = 0;
    if (const Ref<Node> old = std::exchange(scene_, std::move(scene))) {
        old->exit();
        old->stopTree();
    }
    if (const Ref<Node> entering = scene_) entering->enter();
}

void Stage::fadeToScene(Ref<Node> scene, float seconds) {
    Ref<Node> old = scene_;
    runScene(std::move(scene));
    // Set after `runScene`, which clears any earlier fade.
    fadingOut_ = std::move(old);
    fadeSeconds_ = fadeLeft_ = seconds;
}

void Stage::step() {
    if (isFading()) fadeLeft_ -= kStepSeconds;
    if (fadeLeft_ <= fadeSeconds_ / 2) fadingOut_.reset();

    for (const auto phase : {Node::Phase::Animate, Node::Phase::Update, Node::Phase::Timers}) {
        // Nodes woken during a phase are appended and join from the next phase.
        for (std::size_t i = 0, count = awake_.size(); i < count; ++i) {
            if (const Ref<Node> node = awake_[i].lock()) node->step(phase, kStepSeconds);
        }
    }
    scheduler().step(kStepSeconds);

    std::erase_if(awake_, [](const Weak<Node>& weak) {
        const Ref<Node> node = weak.lock();
        if (node) node->awake_ = node->isBusy();
        return !node || !node->awake_;
    });
    closeStep();
}

void Stage::draw(Renderer& renderer) {
    if (const auto& shown = fadingOut_ ? fadingOut_ : scene_) shown->render(renderer, {});
    if (!isFading()) return;
    // For a fade of 1 second, 0.75 left gives 0.5, 0.5 left gives 1 and 0.25 left gives 0.5. Black
    // is full just as the old scene gives way.
    const float darkness = 1 - std::abs(2 * fadeLeft_ / fadeSeconds_ - 1);
    renderer.fill(Rect::of({}, windowSize_), {.color = {0, 0, 0, static_cast<std::uint8_t>(255 * darkness)}});
}

Stage& stage() {
    // Never destroyed: the host empties it while the caches and the graphics context still exist.
    static auto& instance = *new Stage;
    return instance;
}

}  // namespace engine
