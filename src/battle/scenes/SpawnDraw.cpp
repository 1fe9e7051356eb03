/*
 * Turns spawn groups into single orders by drawing from a group's library once per unit, so a
 * bornCount of 3 gives three orders, each with its own draw but all sharing the loot library
 * looked up for the group.
 */
#include "battle/scenes/SpawnDraw.h"

#include "config/tables/DropConfig.h"
#include "engine/core/Log.h"

namespace pelmora {

std::vector<SpawnOrder> drawSpawns(const std::vector<WaveBornLib>& groups) {
    std::vector<SpawnOrder> orders;
    for (const WaveBornLib& group : groups) {
        const BornLib_t* library = BornMonsterConfig::sharedInstance()->getBornLib(group.libID);
        if (!library || library->entries.empty()) {
            engine::logMissing("spawn library", std::to_string(group.libID));
            continue;
        }
        const DropLib_t* loot = DropConfig::sharedInstance()->getDropLib(group.dropLib);
        for (int i = 0; i < group.bornCount; ++i) orders.push_back({&group, library->draw(), loot});
    }
    return orders;
}

}  // namespace pelmora
