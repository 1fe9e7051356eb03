#include "app/Screens.h"

#include "battle/scenes/BattleScene.h"
#include "screens/LayerSoundSet.h"
#include "shell/ScreenTable.h"

namespace pelmora {
namespace {

void registerPanels(ScreenTable& table) {
    table.panels[PanelId::SoundSet] = {LayerSoundSet::create};
}

void registerBattles(ScreenTable& table) {
    table.campaignBattle = BattleScene::create;
}

}  // namespace

void registerScreens() {
    registerPanels(screenTable());
    registerBattles(screenTable());
}

}  // namespace pelmora
