#include "app/GameApplication.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Stage.h"

namespace pelmora {
using namespace engine;
namespace {

constexpr float kDesignHeight = 640;
constexpr float kLeastDesignWidth = 960;

Size designSizeFor(Size frame) {
    return {std::max(kLeastDesignWidth, kDesignHeight * frame.width / frame.height), kDesignHeight};
}

}  // namespace

Failure GameApplication::start(Size framePixels) {
    stage().setWindowSize(designSizeFor(framePixels));
    stage().runScene(make<Node>());
    return {};
}

void GameApplication::enterBackground() {
    audio::pauseMusic();
}

void GameApplication::enterForeground() {
    audio::resumeMusic();
}

void GameApplication::keyChanged(std::string_view key, bool down) {
    keys_.keyChanged(key, down);
}

}  // namespace pelmora
