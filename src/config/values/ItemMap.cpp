#include "config/values/ItemMap.h"

#include "config/values/Arithmetic.h"
#include "config/values/ToolUtil.h"

namespace pelmora {

int countOf(const ItemMap& items, int itemId) {
    const auto found = items.find(itemId);
    return found == items.end() ? 0 : found->second.count.getInt();
}

void addCount(ItemMap& items, int itemId, int count) {
    const int total = cappedSum(countOf(items, itemId), count);
    items[itemId] = {itemId, GInt(total)};
}

void fromText(std::string_view text, ItemMap& value) {
    value = ToolUtil::StringToItems(text);
}

}  // namespace pelmora
