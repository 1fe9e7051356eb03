// The spark on a fighter who has been hit. It plays once and removes itself.
#pragma once

#include "engine/scene/Node.h"

namespace pelmora {

class BehitEffectNode : public engine::Node {
public:
    // `effect` is the resource key of a layout with the animation "run".
    static engine::Ref<BehitEffectNode> create(const std::string& effect);
};

}  // namespace pelmora
