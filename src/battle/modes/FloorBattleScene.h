// A run in the tower: floor after floor, each one wave, from the saved floor to the end of its block of six. However
// it ends, it counts as a success.
#pragma once

#include "battle/scenes/BattleSceneBase.h"

namespace pelmora {

class BattleWaveNode;

class FloorBattleScene : public BattleSceneBase {
public:
    static engine::Ref<FloorBattleScene> create(int level, int chapter, int id);

    using BattleSceneBase::init;
    virtual bool init(int level, int chapter, int id) { return init(level, chapter, id, true); }
    void BattleLoadRes() override;
    void LoadEnd() override;

    void setWave(const Waves& waves) override;
    const Wave_t* goNextWave() override;
    void checkNowWaveOpenDoor() override;
    void successBattle() override;
    void faildBattle() override;

private:
    BattleWaveNode* floorCounter_ = nullptr;
    int lastFloor_ = 0;  // of this run
};

}  // namespace pelmora
