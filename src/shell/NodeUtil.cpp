/*
 * Builds sprites whose action is already running when the caller gets them, and walks a node tree
 * to outline its texts.
 */
#include "shell/NodeUtil.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/scene/FrameAnimation.h"
#include "engine/ui/Text.h"

namespace pelmora::ToolUtil {
using namespace engine;

Ref<Sprite> CreatEffect(const std::string& name, bool removeSelf, float delay, Action followUp) {
    spriteFrames().addSheet(fmt::format("effectPlist/{}.plist", name));
    auto animation = FrameAnimation::numbered([&](int n) { return fmt::format("{}_{:02}.png", name, n); }, delay);

    auto sprite = make<Sprite>();
    if (animation.frames.empty()) {
        logMissing("effect", name);
    } else {
        sprite->setFrame(animation.frames.front());
    }

    Action pass = act::animate(std::move(animation));
    // Joined on before the choice between ending and looping, so a looping effect runs the
    // follow-up after every pass, while a self-removing one runs it once, just before it goes.
    if (followUp) pass = act::sequence(std::move(pass), std::move(followUp));
    sprite->run(removeSelf ? act::sequence(std::move(pass), act::removeSelf()) : act::forever(std::move(pass)));
    return sprite;
}

void EnableOutlineChildrens(Node& node) {
    constexpr float kBannerFontSize = 54;
    node.forEachDescendant([](Node& descendant) {
        auto* label = dynamic_cast<Label*>(&descendant);  // texts and button titles are labels too
        if (!label || label->style().color == kBlack) return;
        // Both tests must hold: a Text of exactly 54 gets an outline of 8, while a label of
        // another class gets 2 even at that size.
        const bool banner = dynamic_cast<Text*>(label) && label->style().fontSize == kBannerFontSize;
        label->setOutline(kBlack, banner ? 8 : 2);
    });
}

}  // namespace pelmora::ToolUtil
