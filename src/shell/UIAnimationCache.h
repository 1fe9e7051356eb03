// Flip-book animations made of the frames NAME1.png, NAME2.png ..., grouped in spaces that are released together.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

namespace pelmora {

class UIAnimationCache {
public:
    static UIAnimationCache* createInstance();
    static void destoyInstance();

    // The current space is the latest that has not ended.
    void beginSpace(std::string name);
    void endSpace(const std::string& name);
    // The frames must be loaded already.
    void registerAni(const std::string& name);

    // A sprite for the caller to add. Unless it loops, it removes itself and calls `done`. Null without a space.
    engine::Ref<engine::Sprite> playAni(const std::string& name, bool loop, std::function<void()> done = {});
    // The same, added over the centre of `parent`.
    engine::Sprite* playAniByNode(const std::string& name, bool loop, engine::Node& parent, engine::Vec2 offset = {});
    void stopAni(engine::Sprite& sprite);

private:
    struct sSpace {
        std::string name;
        std::vector<std::string> animations;
        std::vector<engine::Weak<engine::Sprite>> sprites;
    };

    static inline UIAnimationCache* s_instance = nullptr;
    std::vector<sSpace> spaces_;
};

}  // namespace pelmora
