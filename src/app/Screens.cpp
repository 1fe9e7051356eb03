#include "app/Screens.h"

#include "screens/LayerSoundSet.h"
#include "shell/ScreenTable.h"

namespace pelmora {
namespace {

void registerPanels(ScreenTable& table) {
    table.panels[PanelId::SoundSet] = {LayerSoundSet::create};
}

}  // namespace

void registerScreens() {
    registerPanels(screenTable());
}

}  // namespace pelmora
