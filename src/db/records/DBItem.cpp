/*
 * Holds the rows of the bag and every way they change. Kinds below Equipment share one row per
 * item with a count, while each piece of equipment has a row of its own. pickUP is the entry for
 * gifts and prices and sends an item either to useItem, which acts at once, or to addItem, which
 * changes rows. Changes are made in the row first, then stored, then announced, so a listener
 * finds the new state.
 */
#include "db/records/DBItem.h"

#include <algorithm>

#include "config/Notices.h"
#include "config/tables/StrengthenConfig.h"
#include "config/values/Arithmetic.h"
#include "config/values/ToolUtil.h"
#include "db/LocalDBManager.h"
#include "db/records/DBAchievement.h"
#include "db/records/DBRole.h"
#include "db/records/DBUser.h"
#include "engine/core/Notifications.h"

namespace pelmora {
using namespace engine;

bool DBItem::init() {
    bindTable(kTable);
    return true;
}

// Looks up the present "baseID", so an advanced item is described by what it has become. A null
// row gives null.
const ItemConfig_t* DBItem::configOf(const Row& row) {
    return row ? ItemConfig::sharedInstance()->expectItem(row->getFieldValue_Int("baseID")) : nullptr;
}

int DBItem::strengthenOf(const Row& row) {
    return row ? row->getFieldValue_GInt("strengthen").getInt() : 0;
}

int DBItem::getItemCountByData(const Row& row) const {
    return row && !row->isDeleted() ? row->getFieldValue_GInt("count").getInt() : 0;
}

// Owner 0 fits every hero. Worn pieces are recognised by row id and not by item, so a second copy
// of a worn item is still shown. Stacks at 0 keep their row but are left out.
std::vector<Row> DBItem::getPackageItems(int heroId, kItemType kind) const {
    const DBRole& heroes = *DBRole::sharedInstance();
    const WornParts worn = heroes.getParts(heroes.getRowDataByID(heroId));
    std::vector<Row> shown;
    for (const Row& row : rows()) {
        const ItemConfig_t* item = configOf(row);
        if (!item || item->type != kind || (item->owner != 0 && item->owner != heroId)) continue;
        const bool isWorn = std::ranges::any_of(worn, [&](const auto& slot) { return slot.second == row->id(); });
        if (!isWorn && getItemCountByData(row) != 0) shown.push_back(row);
    }
    return shown;
}

// Adds up the item's own values, those of its strengthening level and its effects. A missing track
// or level adds nothing, and an unknown item gives an empty map.
AttrMap DBItem::getItemAttr(const Row& row) const {
    AttrMap attributes;
    const ItemConfig_t* item = configOf(row);
    if (!item) return attributes;
    ToolUtil::AttrAdd(attributes, item->attrMap);
    const Strengthen_t* track = StrengthenConfig::sharedInstance()->getStrengthenConfig(item->strengthen);
    if (const StrengthenLV_t* level = track ? track->getLevel(strengthenOf(row)) : nullptr) {
        ToolUtil::AttrAdd(attributes, level->attrMap);
    }
    ToolUtil::AttrAdd(attributes, item->effectMap);
    return attributes;
}

Row DBItem::creatItem(int itemId, int count, bool queued) {
    auto row = std::make_shared<RowData_t>();
    row->addFieldData_Int("baseID", itemId);
    // Starts equal to "baseID", but advancedUpToItem changes only the other one, so this keeps the
    // item the row began as.
    row->addFieldData_Int("oldbaseID", itemId);
    row->addFieldData_GInt("count", count);
    row->addFieldData_Str("usedItems", "");
    for (const char* field : {"strengthen", "refine", "refineNowExp"}) row->addFieldData_GInt(field, 0);
    insert(row, queued);
    return row;
}

void DBItem::addItem(int itemId, int count) {
    const ItemConfig_t* item = ItemConfig::sharedInstance()->expectItem(itemId);
    if (!item) return;
    if (item->type < kItemType::Equipment) {
        addToStack(itemId, count);
    } else if (item->type == kItemType::Equipment) {
        // Three pieces become three rows with a count of 1, since each has its own strengthening
        // and can be worn by itself. One notice covers them all.
        for (int piece = 0; piece < count; ++piece) creatItem(itemId, 1, kQueued);
        notifications().post(notice::kBagChanged, itemId);
    }
}

// A negative count takes away: 5 and -2 leave 3. At 0 the row stays, to be filled again later, but
// the bag notice goes out because the stack is no longer shown.
void DBItem::addToStack(int itemId, int count) {
    const Row stack = getItemByBaseID(itemId);
    if (!stack) {
        creatItem(itemId, count, kQueued);
        notifications().post(notice::kBagChanged, itemId);
        notifications().post(notice::kItemCountChanged, itemId);
        return;
    }
    // A stored count below 0 is taken as 0, so a new gift is not swallowed by it.
    const int total = cappedSum(std::max(getItemCountByData(stack), 0), count);
    stack->setFieldValue_GInt("count", total);
    store(stack);
    notifications().post(total < 1 ? notice::kBagChanged : notice::kItemCountChanged, itemId);
}

// The count may be negative, as when a price is paid. Any other `pickup` text does nothing.
void DBItem::pickUP(const ItemConfig_t* item, int count) {
    if (!item) return;
    if (item->pickup == "use") {
        useItem(item, count);
    } else if (item->pickup == "AddItem" || item->pickup == "AddParts") {
        addItem(item->ID, count);
    }
}

// Currencies are credited here, but health and magic are only returned, 2 items of 50 giving 100,
// and the caller has to apply them. For "ChangeParts" the count is no quantity: it goes to setSlot
// as its first argument.
int DBItem::useItem(const ItemConfig_t* item, int count) {
    if (!item) return 0;
    const int amount = cappedProduct(count, item->num.getInt());
    if (item->use == "AddGold") DBUser::sharedInstance()->addGold(amount);
    if (item->use == "AddCrystal") DBUser::sharedInstance()->addCrystal(amount);
    if (item->use == "AddEnergy") DBUser::sharedInstance()->addEnergy(amount);
    if (item->use == "ChangeParts") DBRole::sharedInstance()->setSlot(count, item->partsType, item->ID);
    return item->use == "AddHP" || item->use == "AddMP" ? amount : 0;
}

// Stops at 0 and returns what is left. The row stays even then; deleteItem is what removes it.
int DBItem::subItemCountByData(const Row& row, int count) {
    if (!row) return 0;
    const int left = std::max(0, cappedDifference(getItemCountByData(row), count));
    row->setFieldValue_GInt("count", left);
    store(row, kAtOnce);
    return left;
}

void DBItem::deleteItem(Row row, int count, bool sell) {
    if (!row || row->isDeleted()) return;
    // Limited to what is there, so selling 5 from a stack of 3 pays for 3.
    const int taken = std::max(0, std::min(count, getItemCountByData(row)));
    const ItemConfig_t* item = configOf(row);
    if (sell && item) DBUser::sharedInstance()->addGold(cappedProduct(taken, item->sellGold.getInt()));
    // The row goes only once nothing is left. A stack already at 0 is therefore deleted even
    // though nothing is taken.
    if (subItemCountByData(row, taken) > 0) return;

    // Done before the delete, so that no hero is left wearing the id of a row that is gone.
    if (item) DBRole::sharedInstance()->takeOffEveryone(item->partsType, row->id());
    LocalDBManager::sharedInstance()->DeleteDB(kTable, row, kAtOnce);
}

void DBItem::deleteAllItem() {
    LocalDBManager::sharedInstance()->DeleteAllDB(kTable, kAtOnce);
}

void DBItem::strengthenUP(const Row& row, int levels) {
    if (!row || row->isDeleted()) return;
    row->setFieldValue_GInt("strengthen", cappedSum(strengthenOf(row), levels));
    store(row);
    notifications().post(notice::kItemStrengthened, row->id());
    // Counts the act and not the levels: raising an item by 10 levels adds 1 to each counter.
    DBAchievement::sharedInstance()->addEquipQhNum(1);
    DBAchievement::sharedInstance()->addDayEquipQhNum(1);
}

// Swaps the item within the same row, so its id, strengthening and used materials carry over, and
// a hero who wears it keeps it on.
void DBItem::advancedUpToItem(const Row& row, int itemId) {
    if (!row || row->isDeleted()) return;
    row->setFieldValue_Int("baseID", itemId);
    store(row);
    notifications().post(notice::kItemAdvanced, row->id());
    DBAchievement::sharedInstance()->addEquipJjNum(1);
    DBAchievement::sharedInstance()->addDayEquipJjNum(1);
}

ItemMap DBItem::getItemUsed(const Row& row) const {
    return row ? ToolUtil::DBStringToItems(row->getFieldValue_Str("usedItems")) : ItemMap();
}

// Merges the materials into those recorded earlier and writes the whole text anew. Counts are
// written with getSaveString because getItemUsed reads them back through fromSaveString; plain
// numbers would not match that form.
void DBItem::itemUsedAdd(const Row& row, const ItemMap& materials) {
    if (!row) return;
    ItemMap used = getItemUsed(row);
    for (const auto& [id, material] : materials) addCount(used, id, material.count.getInt());
    std::string entries;
    for (const auto& [id, material] : used) ToolUtil::AppendEntry(entries, id, material.count.getSaveString());
    row->setFieldValue_Str("usedItems", entries);
    store(row);
}

}  // namespace pelmora
