// The end of a daily mode: the score beside the best one from before, and the rewards that the score earned.
#pragma once

#include "battle/results/RunEndPanel.h"

namespace pelmora {

class DailyBattle;

class BattleScoreEnd : public RunEndPanel {
public:
    static engine::Ref<BattleScoreEnd> create(DailyBattle& battle) { return engine::make<BattleScoreEnd>(battle); }

    explicit BattleScoreEnd(DailyBattle& battle);
    bool init() override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;

private:
    DailyBattle& battle_;
};

}  // namespace pelmora
