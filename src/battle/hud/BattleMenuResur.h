// The menu after the last hero has fallen: pay to revive them all, or give up.
#pragma once

#include "shell/UIBase.h"

namespace pelmora {

class BattleSceneBase;

class BattleMenuResur : public UIBase {
public:
    static engine::Ref<BattleMenuResur> create(BattleSceneBase& battle);
    explicit BattleMenuResur(BattleSceneBase& battle);
    bool init() override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;

private:
    void buyRevive();

    BattleSceneBase& battle_;
};

}  // namespace pelmora
