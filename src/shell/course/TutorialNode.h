// The marks with which the game points the player at something.
#pragma once

#include "engine/scene/Node.h"

namespace pelmora {

class TutorialNode : public engine::Node {
public:
    // A ring that pulses for ever around the node's position.
    static engine::Ref<engine::Node> createTipAni();
};

}  // namespace pelmora
