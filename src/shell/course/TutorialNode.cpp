#include "shell/course/TutorialNode.h"

#include "config/tables/ResourcesConfig.h"
#include "engine/scene/Sprite.h"

namespace pelmora {
using namespace engine;

Ref<Node> TutorialNode::createTipAni() {
    const auto holder = make<Node>();
    auto& ring = holder->add<Sprite>(resource("cpp_tutorial_touch"));
    ring.setScale(0);
    ring.run(act::forever(act::sequence(act::scaleTo(0.5f, 0.6f), act::scaleTo(0, 0))));
    return holder;
}

}  // namespace pelmora
