// The part of ToolUtil that works on nodes.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace pelmora::ToolUtil {

// A sprite that plays the frames NAME_01.png, NAME_02.png ... of "effectPlist/NAME.plist", `delay` seconds each, and
// then `followUp`. It then removes itself, or else starts over. A missing effect is logged and shows nothing.
engine::Ref<engine::Sprite> CreatEffect(const std::string& name, bool removeSelf, float delay,
                                        engine::Action followUp = nullptr);

// Gives a black outline to every text below the node that is not itself black.
void EnableOutlineChildrens(engine::Node& node);

}  // namespace pelmora::ToolUtil
