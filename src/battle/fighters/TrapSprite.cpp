/*
 * Builds an enemy from the monster table that never walks, then attacks again as soon as its last
 * attack is over.
 */
#include "battle/fighters/TrapSprite.h"

#include "battle/fighters/MonsterSprite.h"
#include "config/tables/MonsterConfig.h"

namespace pelmora {

bool TrapSprite::setMonsterID(int id, int level, BattleSceneBase* battle) {
    const MonsterConfig_t* config = expectMonster(id);
    if (!config || !buildFrom(*config, static_cast<KUnitType>(config->monsterType), CAMP_ENEMY, battle)) return false;
    setFootCircle(*config, "cpp_cirt");
    setBaseAttrs(config->attrAtLevel(level));
    if (canBeHit()) addHPBar();
    if (kind() == UNIT_BOSS) postNotice(kBossHealthChanged);
    // Must follow buildFrom, so that no speed set there remains.
    runSpeed_ = jumpSpeed_ = gravity = 0;
    return true;
}

void TrapSprite::update(float dt) {
    // Lists its own steps in place of the base update.
    followSlowMotion();
    updateAttack(dt);
    updateAction(dt);
    updateSkillEffect(dt);
    updateBuff(dt);
    updateEffect(dt);
    if (action() != ACTION_ATTACK) attack();
    updateFootCircle();
}

}  // namespace pelmora
