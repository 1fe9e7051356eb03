/*
 * Brings every ending of a daily run to the same score panel, shown 3 seconds after decideBattle
 * lets the first one through. The score is read through counter_, and stays 0 until a mode has set
 * it.
 */
#include "battle/modes/DailyBattle.h"

#include <utility>

#include "battle/modes/RunCounter.h"
#include "battle/results/BattleScoreEnd.h"
#include "battle/results/StageOutcome.h"

namespace pelmora {

void DailyBattle::faildBattle() {
    if (!decideBattle()) return;
    bestBefore_ = settleDailyRun(*this);
    runAfter(3, [this] { showResult(BattleScoreEnd::create(*this)); });
    dwellOnHero();
}

void DailyBattle::showScorePanel() {
    counter_ = scorePanel_ = &YqsBattleUiScore::create(*this, bestScore());
}

void DailyBattle::setScore(int amount) {
    if (scorePanel_ && battleState != BATTLE_OVER) scorePanel_->setScore(amount);
}

int DailyBattle::getScore() const {
    return counter_ ? counter_->value() : 0;
}

bool DailyBattle::reachedNewWave() {
    // The exchange stands last, so a wave is marked as seen only while the battle runs. With 0
    // stored, wave 1 gives true once, then false.
    return nowWave && battleState != BATTLE_OVER && std::exchange(lastWaveSeen_, waveIndex) != waveIndex;
}

}  // namespace pelmora
