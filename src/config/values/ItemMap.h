// Items with their counts, in id order: the form of every reward, price, drop and list of materials.
#pragma once

#include <map>
#include <string_view>

#include "config/values/GInt.h"

namespace pelmora {

struct ItemData_t {
    int id = 0;
    GInt count{1};
};

using ItemMap = std::map<int, ItemData_t>;

// 0 when the map lacks the item.
int countOf(const ItemMap& items, int itemId);
// Raises the item's count, entering the item when it is new.
void addCount(ItemMap& items, int itemId, int count);

void fromText(std::string_view text, ItemMap& value);

}  // namespace pelmora
