/*
 * Builds a monster or boss from its table record: the body first, then what depends on it, from
 * the decision tree to the health bar.
 */
#include "battle/fighters/MonsterSprite.h"

#include "config/tables/MonsterConfig.h"
#include "engine/core/Log.h"

using namespace engine;

namespace pelmora {

const MonsterConfig_t* expectMonster(int id) {
    const MonsterConfig_t* config = MonsterConfig::sharedInstance()->getMonsterConfig(id);
    if (!config) logMissing("monster", std::to_string(id));
    return config;
}

bool MonsterSprite::setMonsterID(int id, int level, BattleSceneBase* battle) {
    config_ = expectMonster(id);
    level_ = level;
    if (!config_ || !buildFrom(*config_, static_cast<KUnitType>(config_->monsterType), CAMP_ENEMY, battle)) {
        return false;
    }
    setAiTree(config_->aiID);
    setFootCircle(*config_, kind() == UNIT_BOSS ? "cpp_cirt1" : "cpp_cirt");
    setBaseAttrs(config_->attrAtLevel(level));
    // The bar is made with the maximum health that setBaseAttrs has just stored, so it must come
    // after it.
    addHPBar();
    if (kind() == UNIT_BOSS) postNotice(kBossHealthChanged);
    return true;
}

}  // namespace pelmora
