/*
 * Climbs the tower within one block of floors. BattleLoadRes() must run before the first wave is
 * fetched, since it sets the last floor that the other methods test against. setWave() starts at
 * the saved floor, and each cleared wave leads through checkNowWaveOpenDoor() to the next door or
 * to the result panel.
 */
#include "battle/modes/FloorBattleScene.h"

#include <algorithm>

#include "battle/modes/RunCounter.h"
#include "battle/results/FloorBattleEnd.h"
#include "battle/results/StageOutcome.h"
#include "config/tables/CheckpointConfig.h"
#include "config/tables/FloorPointConfig.h"
#include "db/records/DBFloorPoint.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kFloorsInBlock = 6;

// A saved floor of 0 counts as 1, so the result is at least 0.
int floorsBelow() {
    return std::max(DBFloorPoint::sharedInstance()->getNowFloor(), 1) - 1;
}

}  // namespace

Ref<FloorBattleScene> FloorBattleScene::create(int level, int chapter, int id) {
    return createBattle<FloorBattleScene>(level, chapter, id);
}

void FloorBattleScene::BattleLoadRes() {
    // With 8 floors below, 8 / 6 * 6 + 6 gives 12, so the run loads floors 9 to 12.
    lastFloor_ = floorsBelow() / kFloorsInBlock * kFloorsInBlock + kFloorsInBlock;
    loadResources(floorsBelow() + 1, lastFloor_);
}

void FloorBattleScene::LoadEnd() {
    BattleSceneBase::LoadEnd();
    autoOpenDoor = true;
    if (battleUI && !nowWave) endBattle();  // nothing is left to climb
}

void FloorBattleScene::setWave(const Waves& waves) {
    floorCounter_ = &BattleWaveNode::create(*this, 0);
    floorCounter_->setWaveMax(DBFloorPoint::sharedInstance()->getMaxFloor());
    resetWaves(waves);
    waveIndex = floorsBelow();
    if (goNextWave()) openDoor();
}

const Wave_t* FloorBattleScene::goNextWave() {
    const Wave_t* wave = BattleSceneBase::goNextWave();
    // Past the block or the table the counter keeps the last real floor.
    if (waveIndex <= std::min(FloorPointConfig::sharedInstance()->floorCount(), lastFloor_)) {
        floorCounter_->setWaveInNum(waveIndex);
    }
    return wave;
}

void FloorBattleScene::checkNowWaveOpenDoor() {
    resumeVector();
    const Wave_t* next = goNextWave();
    if (!next || next->ID > lastFloor_) return successBattle();
    openNextDoor();
}

void FloorBattleScene::successBattle() {
    if (!decideBattle()) return;
    settleTowerRun(*this);
    runAfter(5, [this] { showResult(FloorBattleEnd::create(*this)); });
}

void FloorBattleScene::faildBattle() {
    // Checked here as well, so that a second call does not reach dwellOnHero().
    if (isDecided()) return;
    successBattle();
    dwellOnHero();
}

}  // namespace pelmora
