/*
 * Counts waves instead of points. LoadEnd puts a wave counter into counter_, update adds one for
 * each new wave, and the base's getScore reads the total from there.
 */
#include "battle/modes/ElitelevelBattleScene.h"

#include "battle/modes/RunCounter.h"
#include "db/records/DBVip.h"

namespace pelmora {
using namespace engine;

Ref<ElitelevelBattleScene> ElitelevelBattleScene::create(int level, int chapter, int id) {
    return createBattle<ElitelevelBattleScene>(level, chapter, id);
}

int ElitelevelBattleScene::bestScore() const {
    return DBVip::getInstance()->getElitelevelWave().getInt();
}

void ElitelevelBattleScene::keepBestScore(int score) const {
    DBVip::getInstance()->setElitelevelWave(GInt(score));
}

void ElitelevelBattleScene::LoadEnd() {
    BattleSceneBase::LoadEnd();
    if (!battleUI) return;
    autoOpenDoor = true;
    counter_ = &BattleWaveNode::create(*this, bestScore());
}

void ElitelevelBattleScene::setWave(int more) {
    // The cast relies on LoadEnd having stored a BattleWaveNode. Calling showScorePanel in this
    // mode would put another type there.
    if (counter_) static_cast<BattleWaveNode*>(counter_)->setWave(more);
}

void ElitelevelBattleScene::update(float dt) {
    BattleSceneBase::update(dt);
    if (reachedNewWave()) setWave(1);
}

}  // namespace pelmora
