// The gold rain: treasure falls ever faster, and the score is what the hero catches.
#pragma once

#include "battle/modes/DailyBattle.h"

namespace pelmora {

class CollectGoldBattleScene : public DailyBattle {
public:
    static engine::Ref<CollectGoldBattleScene> create(int level, int chapter, int id);

    void LoadEnd() override;
    void update(float dt) override;
    int bestScore() const override;
    void keepBestScore(int score) const override;

private:
    void dropItem();

    float accumulator_ = 0;
    float speed_ = 1;
};

}  // namespace pelmora
