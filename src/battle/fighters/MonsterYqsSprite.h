// The money tree. It cannot be hurt: every blow scores instead, and shakes coins out of it.
#pragma once

#include "battle/fighters/MonsterSprite.h"

namespace pelmora {

class MonsterYqsSprite : public MonsterSprite {
public:
    static engine::Ref<MonsterYqsSprite> create() { return engine::make<MonsterYqsSprite>(); }

    bool setMonsterID(int id, int level, BattleSceneBase* battle) override;
    bool beHit(const Action_t& hit, bool pushLeft, const PersonBase& attacker) override;
    void changeHP(int delta, bool crit) override;
    void addHP(int /*delta*/) override {}
};

}  // namespace pelmora
