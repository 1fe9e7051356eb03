#include "battle/hud/BattleMenu.h"

#include "battle/scenes/BattleSceneBase.h"

using namespace engine;

namespace pelmora {

BattleMenu::BattleMenu(BattleSceneBase& battle)
    : UIBase(PanelId::BattleMenu, "UINode/Battle/menu/BattleMenu.csb"), battle_(battle) {}

bool BattleMenu::init() {
    if (!UIBase::init()) return false;
    setBlackBG(false);
    if (battle_.copyCheckPoint->level == kSpecialLevel) root().need<Button>("restartBtn").setEnabled(false);
    return true;
}

void BattleMenu::buttonClick(Button& sender, TouchEvent) {
    // A decided battle is about to show its result. Leaving now would lose the reward.
    if (sender.tag() == kResume || battle_.isDecided()) {
        battle_.resumeBattle();
    } else if (sender.tag() == kRestart) {
        battle_.startBattle(*battle_.copyCheckPoint);
    } else if (sender.tag() == kQuit && battle_.isSpecial(SpecialBattle::Tower)) {
        battle_.faildBattle();  // the floors already climbed still pay
    } else if (sender.tag() == kQuit) {
        battle_.endBattle();
    }
}

}  // namespace pelmora
