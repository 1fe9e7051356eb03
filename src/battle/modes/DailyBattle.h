// The base of the four daily practice modes. None is won or lost: every ending leads to the score panel.
#pragma once

#include "battle/scenes/BattleSceneBase.h"

namespace pelmora {

class RunCounter;
class YqsBattleUiScore;

class DailyBattle : public BattleSceneBase {
public:
    using BattleSceneBase::init;
    virtual bool init(int level, int chapter, int id) { return init(level, chapter, id, false); }

    void successBattle() override { faildBattle(); }
    void faildBattle() override;
    // Nothing counts once the run is over.
    void setScore(int amount) override;
    int getScore() const;

    // The mode's best result in the save.
    virtual int bestScore() const = 0;
    virtual void keepBestScore(int score) const = 0;
    // The best result from before this run, once the run is over.
    int bestBeforeRun() const { return bestBefore_; }

protected:
    void showScorePanel();
    // True once for each wave that is reached.
    bool reachedNewWave();

    RunCounter* counter_ = nullptr;

private:
    YqsBattleUiScore* scorePanel_ = nullptr;
    int lastWaveSeen_ = 0;
    int bestBefore_ = 0;
};

}  // namespace pelmora
