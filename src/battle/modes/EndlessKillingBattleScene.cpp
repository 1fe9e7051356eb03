/*
 * Gives one point for each new wave: update asks reachedNewWave after the base's step and passes 1
 * to the score panel.
 */
#include "battle/modes/EndlessKillingBattleScene.h"

#include "db/records/DBVip.h"

namespace pelmora {
using namespace engine;

Ref<EndlessKillingBattleScene> EndlessKillingBattleScene::create(int level, int chapter, int id) {
    return createBattle<EndlessKillingBattleScene>(level, chapter, id);
}

int EndlessKillingBattleScene::bestScore() const {
    return DBVip::getInstance()->getEndlessScore().getInt();
}

void EndlessKillingBattleScene::keepBestScore(int score) const {
    DBVip::getInstance()->setEndlessScore(GInt(score));
}

void EndlessKillingBattleScene::LoadEnd() {
    BattleSceneBase::LoadEnd();
    // Without the HUD no panel is made, and setScore then does nothing.
    if (!battleUI) return;
    autoOpenDoor = true;
    showScorePanel();
}

void EndlessKillingBattleScene::update(float dt) {
    BattleSceneBase::update(dt);
    if (reachedNewWave()) setScore(1);
}

}  // namespace pelmora
