// The end of a tower run: what the run earned, which the battle saved as it ended, and the offer to go on.
#pragma once

#include "battle/results/RunEndPanel.h"

namespace pelmora {

class FloorBattleEnd : public RunEndPanel {
public:
    static engine::Ref<FloorBattleEnd> create(BattleSceneBase& battle) { return engine::make<FloorBattleEnd>(battle); }

    explicit FloorBattleEnd(BattleSceneBase& battle);
    bool init() override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;

private:
    BattleSceneBase& battle_;
};

}  // namespace pelmora
