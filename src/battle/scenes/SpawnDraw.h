// Draws the monsters of a wave, or the traps of a map, from their libraries.
#pragma once

#include <vector>

#include "config/tables/BornMonsterConfig.h"
#include "config/tables/StageObjects.h"

namespace pelmora {

struct DropLib_t;

struct SpawnOrder {
    const WaveBornLib* group = nullptr;
    const MonsterBorn_t* born = nullptr;
    const DropLib_t* dropLib = nullptr;  // null for no loot
};

// A group whose library is missing or empty is logged and skipped. The orders point into `groups`.
std::vector<SpawnOrder> drawSpawns(const std::vector<WaveBornLib>& groups);

}  // namespace pelmora
