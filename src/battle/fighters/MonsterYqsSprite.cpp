/*
 * Turns blows into rewards: beHit answers them with anger, a shake and a coin, while changeHP
 * passes damage on as score and leaves health alone.
 */
#include "battle/fighters/MonsterYqsSprite.h"

#include "battle/hud/BattleHPBar.h"
#include "battle/scenes/BattleSceneBase.h"
#include "config/ItemIds.h"
#include "config/tables/ItemConfig.h"
#include "config/tables/PersonConfig.h"

using namespace engine;

namespace pelmora {

bool MonsterYqsSprite::setMonsterID(int id, int level, BattleSceneBase* battle) {
    if (!MonsterSprite::setMonsterID(id, level, battle)) return false;
    hpBar()->setVisible(false);
    return true;
}

bool MonsterYqsSprite::beHit(const Action_t& hit, bool, const PersonBase&) {
    addAngry(1);
    // During its skill a blow still adds anger, but neither shakes it nor drops a coin.
    if (action() == ACTION_SKILL) return false;
    reactionTime_ = hit.beHitDelayTime;
    const bool shaken = actionBeHit1();
    const Vec2 crown = position() + Vec2(0, bodyRect.height);
    battle().creatDropMoveHero(ItemConfig::sharedInstance()->expectItem(kGoldItem), 1, crown);
    return shaken;
}

void MonsterYqsSprite::changeHP(int delta, bool) {
    // A delta of -120 scores 120; healing is ignored.
    if (delta < 0) battle().setScore(-delta);
}

}  // namespace pelmora
