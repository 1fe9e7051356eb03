// The end of a daily mode: the score beside the best one, and the rewards that the score earns.
#pragma once

#include "battle/results/RunEndPanel.h"

namespace pelmora {

class DailyBattle;
struct PracticeDay_t;

class BattleScoreEnd : public RunEndPanel {
public:
    static engine::Ref<BattleScoreEnd> create(DailyBattle& battle) { return engine::make<BattleScoreEnd>(battle); }

    explicit BattleScoreEnd(DailyBattle& battle);
    bool init() override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;

private:
    void addScoreReward(const PracticeDay_t& day, int score);

    DailyBattle& battle_;
};

}  // namespace pelmora
