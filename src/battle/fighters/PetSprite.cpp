/*
 * Builds a pet for either side from its table entry and adapts the common AI fighter to it. Both
 * public setters lead to build, which must succeed before the pet is used, since later calls read
 * the entry it stored. A pet that follows gets its own behaviour tree, keeps pace with the current
 * hero and plays only its standing animation.
 */
#include "battle/fighters/PetSprite.h"

#include "battle/fighters/RoleSprite.h"
#include "battle/hud/BattleHPBar.h"
#include "battle/scenes/BattleSceneBase.h"
#include "config/tables/PetConfig.h"
#include "engine/core/Log.h"

using namespace engine;

namespace pelmora {

namespace {
constexpr int kFollowerTree = 102;
}

bool PetSprite::setMyPetID(int id, int level, BattleSceneBase* battle, int followMode) {
    return build(id, level, battle, followMode, CAMP_PLAYER);
}

bool PetSprite::setEnemyPetId(int id, int level, BattleSceneBase* battle, int followMode) {
    return build(id, level, battle, followMode, CAMP_ENEMY);
}

bool PetSprite::build(int id, int level, BattleSceneBase* battle, int followMode, KCampType side) {
    config_ = PetConfig::sharedInstance()->getPetConfig(id);
    followMode_ = followMode;
    if (!config_) logMissing("pet", std::to_string(id));
    if (!config_ || !buildFrom(*config_, UNIT_PET, side, battle)) return false;
    // Followers share one tree; other pets use the one named in their entry.
    setAiTree(follows() ? kFollowerTree : config_->aiID);

    // A level without an entry in stars leaves the pet untinted, in white.
    const auto star = config_->stars.find(level);
    const Color tint = star == config_->stars.end() ? kWhite : star->second.setColor;
    setColours(tint, tint, config_->hueColor);
    setFootCircle(*config_, side == CAMP_PLAYER ? "cpp_cirt1" : "cpp_cirt");
    setBaseAttrs(PetConfig::sharedInstance()->getPetAttr(id, level));
    addHPBar().setVisible(false);
    return true;
}

int PetSprite::petId() const {
    return config_->ID;
}

void PetSprite::update(float dt) {
    // Copied on each update before the base class runs, so a change of hero or of the hero's speed
    // takes effect at once.
    if (follows() && battle().nowRole) runSpeed_ = battle().nowRole->runSpeed();
    AIPersonBase::update(dt);
}

void PetSprite::allActionPlay(const std::string& animation, bool loop) {
    AIPersonBase::allActionPlay(follows() ? "standy" : animation, loop);
}

const PersonBase* PetSprite::chooseTarget() const {
    // Only a player's pet with follow mode 0 looks for monsters. An enemy pet, or a player's pet
    // in another mode, takes the current hero.
    return side() == CAMP_PLAYER && followMode_ == 0 ? nearestMonster(true) : battle().nowRole;
}

}  // namespace pelmora
