/*
 * Creates and releases the configuration tables as two groups. The startup group is loaded in one
 * go, in the order listed; the battle group is not created here, so each of its tables appears
 * when something first asks for it. Both groups go through Singleton, which also lets one table's
 * `init` fetch another that stands later in the list.
 */
#include "config/AllTables.h"

#include "config/tables/AchievementConfig.h"
#include "config/tables/ActionAIConfig.h"
#include "config/tables/ArrowConfig.h"
#include "config/tables/BattleTalkConfig.h"
#include "config/tables/BornMonsterConfig.h"
#include "config/tables/ButtonTipsConfig.h"
#include "config/tables/CheckpointConfig.h"
#include "config/tables/ChestConfig.h"
#include "config/tables/CopyConfig.h"
#include "config/tables/DebrisConfig.h"
#include "config/tables/DropConfig.h"
#include "config/tables/FloorPointConfig.h"
#include "config/tables/GiftbagConfig.h"
#include "config/tables/GoToConfig.h"
#include "config/tables/ItemConfig.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/LevelConfig.h"
#include "config/tables/MapConfig.h"
#include "config/tables/MapObjectConfig.h"
#include "config/tables/MonsterConfig.h"
#include "config/tables/OpenConfig.h"
#include "config/tables/PKConfig.h"
#include "config/tables/PersonConfig.h"
#include "config/tables/PetConfig.h"
#include "config/tables/PointRaceConfig.h"
#include "config/tables/PracticeDayConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "config/tables/ShopItemConfig.h"
#include "config/tables/ShopPropsConfig.h"
#include "config/tables/SigninConfig.h"
#include "config/tables/SkillConfig.h"
#include "config/tables/StrengthenConfig.h"
#include "config/tables/TowerPointConfig.h"
#include "config/tables/VipConfig.h"

namespace pelmora {
namespace {

using StartupTables =
    SingletonList<ActionAIConfig, ArrowConfig, BornMonsterConfig, CheckpointConfig, CopyConfig, DropConfig, ItemConfig,
                  LanguageConfig, LevelConfig, MapConfig, MonsterConfig, PersonConfig, ResourcesConfig, SkillConfig,
                  StrengthenConfig, ShopItemConfig, TowerPointConfig, PracticeDayConfig, BattleTalkConfig, VipConfig,
                  ChestConfig, SigninConfig, PKConfig, DebrisConfig, ShopPropsConfig, AchievementConfig, OpenConfig,
                  GiftbagConfig, PointRaceConfig, FloorPointConfig, GoToConfig, ButtonTipsConfig>;
using BattleTables = SingletonList<MapObjectConfig, PetConfig>;

}  // namespace

// A repeated call finds the tables in place and reads nothing. A table that an earlier `init` has
// already fetched is likewise passed over when its turn comes.
void loadStartupTables() {
    StartupTables::create();
}

void releaseAllTables() {
    // The lock covers taking the pointer out, not the pointers already handed out, so no other
    // thread may be using a table now. Releasing a table that was never created deletes null,
    // which does nothing, so the battle group needs no check.
    StartupTables::release();
    BattleTables::release();
}

}  // namespace pelmora
