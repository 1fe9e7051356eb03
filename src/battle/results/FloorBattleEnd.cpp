#include "battle/results/FloorBattleEnd.h"

#include "battle/hud/BattleProgress.h"
#include "battle/scenes/BattleSceneBase.h"
#include "config/tables/FloorPointConfig.h"
#include "db/records/DBFloorPoint.h"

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

    DBFloorPoint& tower = *DBFloorPoint::sharedInstance();
    const int first = tower.getNowFloor();
    const int reached = battle_.getWaveIndex();
    root().need("goButton").setVisible(reached <= kTopFloor);
    tower.setNowFloor(reached);

    for (int floor = first; floor < reached; ++floor) {
        const FloorWave_t* record = FloorPointConfig::sharedInstance()->getFloorWave(floor);
        if (!record) continue;
        for (const auto& [itemId, entry] : record->dropItem)
            battle_.battleProgress->setDropItems(itemId, entry.count.getInt());
    }
    payOut(battle_, kColumns);
    return true;
}

void FloorBattleEnd::buttonClick(Button& sender, TouchEvent) {
    if (sender.name() == "endButton") battle_.endBattle();
    if (sender.name() == "goButton") battle_.startBattle(*battle_.copyCheckPoint);
}

}  // namespace pelmora
