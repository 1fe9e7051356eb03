// The endless fight: wave follows wave at once, and the score is the waves reached.
#pragma once

#include "battle/modes/DailyBattle.h"

namespace pelmora {

class EndlessKillingBattleScene : public DailyBattle {
public:
    static engine::Ref<EndlessKillingBattleScene> create(int level, int chapter, int id);

    void LoadEnd() override;
    void update(float dt) override;
    int bestScore() const override;
    void keepBestScore(int score) const override;
};

}  // namespace pelmora
