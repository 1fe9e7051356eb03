// The money tree ("yaoqianshu"): the score is the damage dealt to it, divided by the mode's ratio.
#pragma once

#include "battle/modes/DailyBattle.h"

namespace pelmora {

class YqsBattleScene : public DailyBattle {
public:
    static engine::Ref<YqsBattleScene> create(int level, int chapter, int id);

    void LoadEnd() override;
    void setScore(int damage) override { DailyBattle::setScore(damage / divisor_); }
    int bestScore() const override;
    void keepBestScore(int score) const override;

private:
    int divisor_ = 1;
};

}  // namespace pelmora
