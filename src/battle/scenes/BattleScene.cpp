/*
 * Runs a campaign stage and ties it to the newbie course, which resumes once the current wave has
 * no talk pending and restarts from a saved point after a loss.
 */
#include "battle/scenes/BattleScene.h"

#include "battle/hud/BattleUI.h"
#include "config/tables/CheckpointConfig.h"
#include "db/records/DBUser.h"
#include "shell/course/Context.h"

using namespace engine;

namespace pelmora {

Ref<BattleScene> BattleScene::create(int level, int chapter, int id) {
    return createBattle<BattleScene>(level, chapter, id);
}

void BattleScene::updateUnit(float dt) {
    BattleSceneBase::updateUnit(dt);
    // Acts once, on the first update that finds the battle lost; without an abort id the saved
    // course stays as it is.
    if (saveAbortOnce_ && battleResult == kBattleLost) {
        saveAbortOnce_ = false;
        if (!tiroAbortId_.empty()) DBUser::sharedInstance()->setTiroId(tiroAbortId_);
    }
    if (resumeOnce_ && nowWave && nowWave->battleTalk == 0) {
        resumeOnce_ = false;
        resumeTrigger(this);
    }
}

void BattleScene::executeBegin(Context_t* step) {
    tiroAbortId_ = step->abortid;
    setCurrentStep(step);
    executeNext();
}

Node* BattleScene::getNodeByName(const std::string& name) {
    return battleUI ? battleUI->findControl(name) : nullptr;
}

}  // namespace pelmora
