/*
 * Builds a node around a one-shot animation and has it remove itself 0.1 s after the last frame.
 */
#include "battle/loot/BehitEffectNode.h"

#include "config/tables/ResourcesConfig.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace pelmora {

Ref<BehitEffectNode> BehitEffectNode::create(const std::string& effect) {
    auto node = make<BehitEffectNode>();
    auto& spark = node->add<Layout>(resource(effect));
    spark.setScale(0.7f);
    // The callback captures a plain pointer, since a Ref held by the node's own child would keep
    // the node alive in a cycle.
    spark.timeline().onLastFrame(
        [self = node.get()] { self->run(act::sequence(act::delay(0.1f), act::removeSelf())); });
    spark.timeline().play("run", Loop::No);
    return node;
}

}  // namespace pelmora
