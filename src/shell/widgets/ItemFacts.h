// What the popups and the bag grid ask about equipment and attributes.
#pragma once

#include "config/values/AttrMap.h"
#include "db/storage/RowData.h"

namespace pelmora {

struct ItemConfig_t;

// The hero a piece would go on: its owner, or for one that fits anyone, the hero whose bag is on show.
int wearerOf(const ItemConfig_t& item);
// The bag row that a hero wears in a slot, or null.
Row wornInSlot(int heroId, int slot);
// The power score of a piece.
int abilityOf(const Row& piece);

// Those that the player is shown, in name order: above 0, and no status effects.
std::vector<AttrData_t> shownAttributes(const AttrMap& attributes);
// As "Attack: ".
std::string attributeCaption(const AttrData_t& attribute);

}  // namespace pelmora
