// A flip-book of sprite frames, played with act::animate, and the cache that keeps them by name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/gfx/SpriteFrame.h"

namespace engine {

struct FrameAnimation {
    std::vector<Ref<SpriteFrame>> frames;
    float secondsPerFrame = 0;

    // The loaded frames called nameOf(1), nameOf(2) ... up to the first that is missing.
    static FrameAnimation numbered(const std::function<std::string(int)>& nameOf, float secondsPerFrame);
};

using AnimationCache = std::map<std::string, FrameAnimation>;
AnimationCache& animations();

}  // namespace engine
