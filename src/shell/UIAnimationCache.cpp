/*
 * Keeps frame lists in one shared table and notes in each space which names it registered.
 * Registering, playing and stopping work on the latest space and do nothing without one, so a
 * space must be begun first. Ending a space takes out of the table the names that no remaining
 * space holds. Sprites are held only weakly, so they live as long as their parents or callers keep
 * them.
 */
#include "shell/UIAnimationCache.h"

#include <algorithm>
#include <utility>

#include "engine/scene/FrameAnimation.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr float kSecondsPerFrame = 0.15f;
constexpr int kOverParentZ = 100000;

}  // namespace

UIAnimationCache* UIAnimationCache::createInstance() {
    if (!s_instance) s_instance = new UIAnimationCache;
    return s_instance;
}

// Ends the spaces one by one before the delete, because endSpace is what takes their animations
// out of the shared table.
void UIAnimationCache::destoyInstance() {
    while (s_instance && !s_instance->spaces_.empty()) s_instance->endSpace(std::string(s_instance->spaces_[0].name));
    delete std::exchange(s_instance, nullptr);
}

void UIAnimationCache::beginSpace(std::string name) {
    spaces_.push_back({std::move(name)});
}

void UIAnimationCache::endSpace(const std::string& name) {
    // Searches from the front, so of two spaces with the same name the older one ends first.
    const auto found = std::ranges::find(spaces_, name, &sSpace::name);
    if (found == spaces_.end()) return;
    const sSpace ended = std::move(*found);
    // The ended space must leave the list before the check below, or it would count as a holder of
    // its own names and nothing would be erased.
    spaces_.erase(found);

    // A screen outlives the switch that its own button made, so its successor may have registered the same names.
    for (const std::string& animation : ended.animations) {
        const auto holdsIt = [&](const sSpace& space) { return std::ranges::count(space.animations, animation) > 0; };
        if (std::ranges::none_of(spaces_, holdsIt)) animations().erase(animation);
    }
}

void UIAnimationCache::registerAni(const std::string& name) {
    if (spaces_.empty()) return;
    const auto frameName = [&](int number) { return name + std::to_string(number) + ".png"; };
    animations()[name] = FrameAnimation::numbered(frameName, kSecondsPerFrame);
    spaces_.back().animations.push_back(name);
}

Ref<Sprite> UIAnimationCache::playAni(const std::string& name, bool loop, std::function<void()> done) {
    if (spaces_.empty()) return nullptr;
    auto sprite = make<Sprite>(name + "1.png");
    sprite->setName(name);
    // Drops the records of sprites that are gone, so the list does not grow with every play.
    std::erase_if(spaces_.back().sprites, [](const Weak<Sprite>& old) { return old.expired(); });
    spaces_.back().sprites.push_back(sprite);

    const auto found = animations().find(name);
    // A name that was never registered gives an empty animation. A looping sprite then stands
    // still on its first picture, as no endless action is started without frames.
    const FrameAnimation frames = found == animations().end() ? FrameAnimation{} : found->second;
    if (!loop) {
        // The sprite owns this action, so the action keeps a plain pointer; a Ref here would make
        // the two hold each other.
        sprite->run(act::sequence(act::animate(frames), act::call([self = sprite.get(), done = std::move(done)] {
                                      self->removeFromParent();
                                      if (done) done();
                                  })));
    } else if (!frames.frames.empty()) {
        sprite->run(act::forever(act::animate(frames)));
    }
    return sprite;
}

Sprite* UIAnimationCache::playAniByNode(const std::string& name, bool loop, Node& parent, Vec2 offset) {
    const Ref<Sprite> sprite = playAni(name, loop);
    if (!sprite) return nullptr;
    sprite->setPosition(parent.size().centre() + offset);
    parent.addChild(sprite, kOverParentZ);
    return sprite.get();
}

// Removes a sprite only if it was started in the current space; one from an earlier space is left
// alone.
void UIAnimationCache::stopAni(Sprite& sprite) {
    if (spaces_.empty()) return;
    const auto isIt = [&](const Weak<Sprite>& known) { return known.lock().get() == &sprite; };
    if (std::erase_if(spaces_.back().sprites, isIt) > 0) sprite.removeFromParent();
}

}  // namespace pelmora
