#include "app/Screens.h"

#include "battle/scenes/BattleScene.h"
#include "screens/LayerButtonTips.h"
#include "screens/LayerSoundSet.h"
#include "shell/ScreenTable.h"

namespace pelmora {
namespace {

void registerPanels(ScreenTable& table) {
    table.setConfirmAction = [](UIBase& dialog, std::function<void()> action) {
        static_cast<LayerButtonTips&>(dialog).setConfirmCallback(std::move(action));
    };
    table.panels[PanelId::SoundSet] = {LayerSoundSet::create};
    table.tipsLayers[PanelId::ButtonTips] = {LayerButtonTips::create};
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
