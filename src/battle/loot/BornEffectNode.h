// A monster that is still to come: it waits for its trigger, plays its entrance and then has the battle create it.
#pragma once

#include "engine/scene/Node.h"

namespace pelmora {

class BattleSceneBase;
struct DropLib_t;
struct MonsterBorn_t;

class BornEffectNode : public engine::Node {
public:
    static engine::Ref<BornEffectNode> create() { return engine::make<BornEffectNode>(); }

    // The monster appears at this node's position.
    void setBornEffect(const MonsterBorn_t& born, const DropLib_t* dropLib, bool flip, BattleSceneBase* battle);
    using Node::update;
    void update(float dt, int monstersLeft);

    // Its delay or its entrance is running.
    bool isBusy() const { return busy_; }
    bool isDone() const { return done_; }
    // No monster will come of it any more.
    void finish() { done_ = true; }

private:
    void EffectDelay();
    void EffectEnd();
    void createMonster();

    const MonsterBorn_t* born_ = nullptr;
    const DropLib_t* dropLib_ = nullptr;
    bool flip_ = false;
    BattleSceneBase* battle_ = nullptr;
    bool busy_ = false;
    bool done_ = false;
    bool spawned_ = false;
};

}  // namespace pelmora
