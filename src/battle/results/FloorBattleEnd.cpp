/*
 * Ends a tower run by showing its spoils as the panel opens, then closes the battle or starts its
 * stage again, as the player chooses.
 */
#include "battle/results/FloorBattleEnd.h"

#include "battle/scenes/BattleSceneBase.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kTopFloor = 72;
constexpr int kColumns = 6;

}  // namespace

FloorBattleEnd::FloorBattleEnd(BattleSceneBase& battle)
    : RunEndPanel(PanelId::FloorBattleEnd, "UINode/Community/LayerFloorBattleEnd.csb"), battle_(battle) {}

bool FloorBattleEnd::init() {
    if (!UIBase::init()) return false;
    setBlackBG(true);

    // Going on is offered up to wave index 72; at 73 the button is hidden.
    root().need("goButton").setVisible(battle_.getWaveIndex() <= kTopFloor);
    showSpoils(battle_, kColumns);
    return true;
}

void FloorBattleEnd::buttonClick(Button& sender, TouchEvent) {
    if (sender.name() == "endButton") battle_.endBattle();
    if (sender.name() == "goButton") battle_.startBattle(*battle_.copyCheckPoint);
}

}  // namespace pelmora
