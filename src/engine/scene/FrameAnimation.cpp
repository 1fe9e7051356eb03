/*
 * Collects numbered sprite frames into animations and holds the cache shared by the whole program.
 */
#include "engine/scene/FrameAnimation.h"

namespace engine {

FrameAnimation FrameAnimation::numbered(const std::function<std::string(int)>& nameOf, float secondsPerFrame) {
    FrameAnimation animation{.secondsPerFrame = secondsPerFrame};
    // If 1, 2 and 4 exist, the result is two frames; if 1 is missing, it is empty.
    for (int number = 1; auto frame = spriteFrames().find(nameOf(number)); ++number) {
        animation.frames.push_back(std::move(frame));
    }
    return animation;
}

AnimationCache& animations() {
    // Never deleted, so it outlasts other statics at exit.
    static auto& cache = *new AnimationCache;
    return cache;
}

}  // namespace engine
