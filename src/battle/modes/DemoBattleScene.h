// The trial of a hero whom the player does not own yet. Won or lost, it ends with that hero's offer.
#pragma once

#include "battle/modes/ScriptedBattle.h"

namespace pelmora {

class DemoBattleScene : public ScriptedBattle {
public:
    static engine::Ref<DemoBattleScene> create(int level, int chapter, int id);

    using BattleSceneBase::init;
    virtual bool init(int level, int chapter, int id) { return init(level, chapter, id, true); }
    void GetRoleVecID() override;
    void LoadEnd() override;
    void updateUnit(float dt) override;

    void successBattle() override;
    void faildBattle() override { successBattle(); }
    void endBattle() override;
    virtual void endBattle2() { BattleSceneBase::endBattle(); }

    int getTriggerId() override { return 1001; }
    void executeBegin(Context_t* step) override;
    void executeEnd(Context_t* step) override;

private:
    bool hasReachedStepGoal() const;
};

}  // namespace pelmora
