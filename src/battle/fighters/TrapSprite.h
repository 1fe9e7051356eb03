// A trap or a breakable: it stays where it was put and repeats its attack, if it has one.
#pragma once

#include "battle/fighters/PersonBase.h"

namespace pelmora {

class TrapSprite : public PersonBase {
public:
    static engine::Ref<TrapSprite> create() { return engine::make<TrapSprite>(); }

    // False, and logged, when the tables lack the monster or its body.
    virtual bool setMonsterID(int id, int level, BattleSceneBase* battle);
    void update(float dt) override;
};

}  // namespace pelmora
