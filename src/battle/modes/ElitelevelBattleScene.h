// The elite fight: a gauntlet of elites and bosses, whose result is the waves reached.
#pragma once

#include "battle/modes/DailyBattle.h"

namespace pelmora {

class ElitelevelBattleScene : public DailyBattle {
public:
    static engine::Ref<ElitelevelBattleScene> create(int level, int chapter, int id);

    void LoadEnd() override;
    using DailyBattle::init;
    bool init(int level, int chapter, int id) override { return init(level, chapter, id, true); }
    void update(float dt) override;
    using DailyBattle::setWave;
    void setWave(int more);
    int getWave() const { return getScore(); }
    int bestScore() const override;
    void keepBestScore(int score) const override;
};

}  // namespace pelmora
