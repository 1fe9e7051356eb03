/*
 * Grants, checks and takes items, whether they are kept in the bag or stand for a currency. The
 * item's `pickup` and `use` texts decide where it goes: isOwned reads them to test a balance, and
 * DBItem::pickUP reads them to change it, so the two must agree. The single-item check and removal
 * wrap their item in a map and share the path of the lists. Removal checks the whole list before
 * it takes anything.
 */
#include "db/Bag.h"

#include <cmath>

#include "config/ItemIds.h"
#include "config/ShellLink.h"
#include "config/tables/LanguageConfig.h"
#include "config/values/Arithmetic.h"
#include "db/records/DBItem.h"
#include "db/records/DBUser.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kMissingItemPanel = 144;

// kNoItem is skipped without asking the item table, so a blank entry in a reward or price costs
// nothing.
const ItemConfig_t* findItem(int itemId) {
    return itemId == kNoItem ? nullptr : ItemConfig::sharedInstance()->expectItem(itemId);
}

// A currency item is worth `count` times its `num`: 3 of an item with 100 gold each need 300 gold.
// A negative count is refused first, since it would turn a removal into a gift. A `pickup` other
// than the two named here never counts as owned, so such an item cannot be used as a price.
bool isOwned(const ItemConfig_t& item, int count) {
    if (count < 0) return false;
    if (item.pickup == "AddItem") return DBItem::sharedInstance()->getItemCountByBaseID(item.ID) >= count;
    if (item.pickup != "use") return false;
    const auto amount = static_cast<unsigned>(cappedProduct(count, item.num.getInt()));
    if (item.use == "AddGold") return checkUserEnoughGold(amount);
    if (item.use == "AddCrystal") return checkUserEnoughCrystal(amount);
    return item.use == "AddEnergy" && checkUserEnoughEnergy(amount);
}

void announceGift(const ItemConfig_t& item, int count) {
    const std::string name = item.nameOnOneLine();
    shellLink().showRichTip(
        {{word("tips_itemBag_gt"), kWhite}, {name, item.qualityColor()}, {" *" + std::to_string(count), kWhite}},
        &item);
}

// Needs a list that is not empty, because the guide opens at its first item. All the names share
// one tip.
void announceShortage(const std::vector<const ItemConfig_t*>& missing) {
    std::vector<TipPiece> pieces;
    for (const ItemConfig_t* item : missing) pieces.push_back({"<" + word(item->name) + ">", kWhite});
    pieces.push_back({word("tips_not"), kRed});
    shellLink().showRichTip(pieces, nullptr);
    shellLink().openPanel(kMissingItemPanel, missing.front()->ID);
}

ItemMap justOne(int itemId, int count) {
    return {{itemId, {itemId, GInt(count)}}};
}

}  // namespace

bool addItemToBag(int itemId, int count, bool tips) {
    if (const ItemConfig_t* item = findItem(itemId)) {
        DBItem::sharedInstance()->pickUP(item, count);
        if (tips) announceGift(*item, count);
    }
    return true;
}

bool addItemsToBag(ItemMap items, bool tips, float factor) {
    for (const auto& [id, item] : items) {
        // The count is scaled for each item separately, so the rounding applies per item and not
        // to the total.
        addItemToBag(id, scaledCount(item.count.getInt(), factor), tips);
    }
    return true;
}

void announceItems(const ItemMap& items) {
    for (const auto& [id, item] : items) {
        if (const ItemConfig_t* config = findItem(id)) announceGift(*config, item.count.getInt());
    }
}

bool checkBagEnoughItem(int itemId, int count, bool tips) {
    return checkBagEnoughItems(justOne(itemId, count), tips);
}

// Each item is tested on its own against the present balance. Unknown ids are passed over, so they
// never block a purchase, and an empty list is always enough.
bool checkBagEnoughItems(const ItemMap& items, bool tips) {
    std::vector<const ItemConfig_t*> missing;
    for (const auto& [id, wanted] : items) {
        const ItemConfig_t* item = findItem(id);
        if (item && !isOwned(*item, wanted.count.getInt())) missing.push_back(item);
    }
    if (tips && !missing.empty()) announceShortage(missing);
    return missing.empty();
}

bool removeItemFromBag(int itemId, int count, bool tips) {
    return removeItemsFromBag(justOne(itemId, count), tips);
}

bool removeItemsFromBag(ItemMap items, bool tips) {
    // A refusal returns before the first change, so the bag and the currencies stay as they were.
    if (!checkBagEnoughItems(items, tips)) return false;
    for (const auto& [id, wanted] : items) {
        // Looked at again, since two items may draw on the same currency.
        const ItemConfig_t* item = findItem(id);
        const int count = wanted.count.getInt();
        // Taking is adding a negative count: pickUP either lowers the stack or hands a negative
        // amount to the currency.
        if (item && isOwned(*item, count)) DBItem::sharedInstance()->pickUP(item, -count);
    }
    return true;
}

}  // namespace pelmora
