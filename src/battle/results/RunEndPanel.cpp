/*
 * Lays out the drops of an ended run in a scrolling grid and then announces them.
 */
#include "battle/results/RunEndPanel.h"

#include <algorithm>

#include "battle/hud/BattleProgress.h"
#include "battle/scenes/BattleSceneBase.h"
#include "db/Bag.h"
#include "engine/ui/ScrollView.h"
#include "shell/widgets/ItemIcon.h"

namespace pelmora {
using namespace engine;

void RunEndPanel::showSpoils(const BattleSceneBase& battle, int columns) {
    battle.battleProgress->showRewards();
    constexpr int kCell = 100;
    const ItemMap& spoils = battle.battleProgress->dropItems;
    // With 6 columns, 13 items need 2 * 100 + 100 = 300; 250 is the least. The column count must
    // not be zero.
    const int height = std::max(250, static_cast<int>(spoils.size()) / columns * kCell + kCell);

    auto& grid = root().need<ScrollView>("ScrollView_Items");
    grid.setContentSize({static_cast<float>(columns * kCell), static_cast<float>(height)});
    int place = 0;
    for (const auto& [itemId, entry] : spoils) {
        ItemIcon& icon = grid.content().add<ItemIcon>();
        icon.setItemConfigID(itemId, entry.count.getString());
        icon.setScale(ItemIcon::kSmallScale);
        icon.showOperationButtons = false;
        // Height is counted from the bottom, so rows are subtracted: with 6 columns, place 7 lies
        // at 150, height - 150.
        icon.setPosition({place % columns * kCell + kCell / 2, height - (place / columns * kCell + kCell / 2)});
        ++place;
    }
    announceItems(spoils);
}

}  // namespace pelmora
