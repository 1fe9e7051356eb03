// The start scene. It shows nothing and hands over to the game scene on its first frame.
#pragma once

#include "engine/scene/Node.h"

namespace pelmora {

class LogoScene : public engine::Node {
public:
    // An engine scene that holds one LogoScene.
    static engine::Ref<engine::Node> create();
    bool init() override;
};

}  // namespace pelmora
