// A monster or a boss.
#pragma once

#include "battle/fighters/AIPersonBase.h"

namespace pelmora {

struct MonsterConfig_t;

class MonsterSprite : public AIPersonBase {
public:
    static engine::Ref<MonsterSprite> create() { return engine::make<MonsterSprite>(); }

    // False, and logged, when the tables lack the monster or its body.
    virtual bool setMonsterID(int id, int level, BattleSceneBase* battle);
    const MonsterConfig_t& config() const { return *config_; }
    int level() const { return level_; }

private:
    const MonsterConfig_t* config_ = nullptr;
    int level_ = 0;
};

// The record of a monster or trap, logging an id that the table lacks.
const MonsterConfig_t* expectMonster(int id);

}  // namespace pelmora
