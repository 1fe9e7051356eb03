// What every reward and every price goes through. Currencies and bag items are treated alike, and an id that the item
// table lacks is logged and skipped.
#pragma once

#include "config/values/ItemMap.h"

namespace pelmora {

// With `tips`, each gift is announced. `factor` multiplies every count, rounding up. Both are always true.
bool addItemToBag(int itemId, int count, bool tips);
bool addItemsToBag(ItemMap items, bool tips, float factor = 1);
// The tips that adding them with `tips` would have shown, for gifts that went into the bag earlier.
void announceItems(const ItemMap& items);

// With `tips`, a shortage is named and the guide to the first missing item opens.
bool checkBagEnoughItem(int itemId, int count, bool tips);
bool checkBagEnoughItems(const ItemMap& items, bool tips);

// Take all or nothing, and tell which. `tips` is as above.
bool removeItemFromBag(int itemId, int count, bool tips);
bool removeItemsFromBag(ItemMap items, bool tips);

}  // namespace pelmora
