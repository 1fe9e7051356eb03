// The pause menu: resume, restart or quit.
#pragma once

#include "shell/UIBase.h"

namespace pelmora {

class BattleSceneBase;

class BattleMenu : public UIBase {
public:
    // buttonClick tells the buttons apart by these numbers, so they must equal the tags in the
    // layout.
    enum ButtonTag { kRestart = 3, kQuit = 4, kResume = 5 };

    static engine::Ref<BattleMenu> create(BattleSceneBase& battle) { return engine::make<BattleMenu>(battle); }
    explicit BattleMenu(BattleSceneBase& battle);
    bool init() override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;

private:
    // Held by reference, so the battle must outlive the menu.
    BattleSceneBase& battle_;
};

}  // namespace pelmora
