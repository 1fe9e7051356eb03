/*
 * Holds back a monster until its trigger fires, then plays the entrance and asks the battle to
 * create it. setBornEffect must come first, as update reads born_. busy_ keeps update from firing
 * a trigger twice, done_ ends everything, and spawned_ limits the node to one monster.
 */
#include "battle/loot/BornEffectNode.h"

#include <utility>

#include "battle/fighters/RoleSprite.h"
#include "battle/scenes/BattleSceneBase.h"
#include "config/tables/BornMonsterConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "shell/services/AudioResource.h"

using namespace engine;

namespace pelmora {

namespace {
enum BornType { kAtOnce = 0, kAfterDelay = 1, kWhenHeroEnters = 2, kWhenFewAreLeft = 3 };
}

void BornEffectNode::setBornEffect(const MonsterBorn_t& born, const DropLib_t* dropLib, bool flip,
                                   BattleSceneBase* battle) {
    // The records are kept by pointer, so they must outlive this node.
    born_ = &born;
    dropLib_ = dropLib;
    flip_ = flip;
    battle_ = battle;
    if (born.bornType == kAtOnce) {
        EffectDelay();
    } else if (born.bornType == kAfterDelay) {
        busy_ = true;
        run(act::sequence(act::delay(born.bornTypeParam.x), act::call([this] { EffectDelay(); })));
    } else if (born.bornType != kWhenHeroEnters && born.bornType != kWhenFewAreLeft) {
        logMissing("bornType", std::to_string(born.bornType));
        finish();
    }
}

void BornEffectNode::update(float, int monstersLeft) {
    if (busy_ || done_) return;
    // One rectangle serves three purposes: the area to enter, the number of monsters left in x, or
    // the delay in x. With x at 2, the entrance starts at 2 monsters or fewer.
    const Rect& trigger = born_->bornTypeParam;
    if ((born_->bornType == kWhenHeroEnters && trigger.contains(battle_->nowRole->position())) ||
        (born_->bornType == kWhenFewAreLeft && static_cast<float>(monstersLeft) <= trigger.x)) {
        EffectDelay();
    }
}

void BornEffectNode::EffectDelay() {
    // finish may have been called while the delay was running.
    if (done_) return;
    playSound("snd_bornEffect");
    if (born_->bornEffect.empty()) {
        // The monster must come before EffectEnd, because createMonster refuses once done_ is set.
        createMonster();
        EffectEnd();
        return;
    }
    busy_ = true;
    Timeline& entrance = add<Layout>(resource(born_->bornEffect)).timeline();
    // The monster comes from an event on the timeline, so the entrance must carry one before its
    // last frame.
    entrance.onEvent([this](const std::string&, Node&) { createMonster(); });
    entrance.onLastFrame([this] { EffectEnd(); });
    entrance.play("run", Loop::No);
}

void BornEffectNode::EffectEnd() {
    busy_ = false;
    done_ = true;
}

// The entrance may mark more than one moment, but it brings one monster.
void BornEffectNode::createMonster() {
    if (done_ || std::exchange(spawned_, true)) return;
    battle_->creatMonster(*born_, dropLib_, position(), flip_);
}

}  // namespace pelmora
