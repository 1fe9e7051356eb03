// The bag: a row for each stack and for each piece of equipment. Rewards and prices go through db/Bag.h.
#pragma once

#include "config/tables/ItemConfig.h"
#include "db/records/Record.h"

namespace pelmora {

// A row may be null: it then counts 0 and changes nothing.
class DBItem : public Record {
public:
    static constexpr char kTable[] = "item";
    static DBItem* sharedInstance() { return instance<DBItem>(); }
    virtual bool init();

    // The item that a row is now, or null.
    static const ItemConfig_t* configOf(const Row& row);
    static int strengthenOf(const Row& row);

    // The first row of that item, or null.
    Row getItemByBaseID(int itemId) const { return table().getRowData_fieldName_int("baseID", itemId); }
    Row getItemByID(int rowId) const { return table().getRowData_fieldName_int("id", rowId); }
    int getItemCountByData(const Row& row) const;
    int getItemCountByBaseID(int itemId) const { return getItemCountByData(getItemByBaseID(itemId)); }
    // What a hero's bag view shows: neither empty stacks, nor what the hero wears, nor other heroes' items.
    std::vector<Row> getPackageItems(int heroId, kItemType kind) const;
    AttrMap getItemAttr(const Row& row) const;

    Row creatItem(int itemId, int count, bool queued);
    void addItem(int itemId, int count);
    // Gives, or with a negative count takes, in the way the item's `pickup` says.
    void pickUP(const ItemConfig_t* item, int count);
    // For "AddHP" and "AddMP" the result is the amount for the caller to apply; otherwise it is 0. For "ChangeParts"
    // the count is a hero's id.
    int useItem(const ItemConfig_t* item, int count);

    // Gives the count that is left.
    int subItemCountByData(const Row& row, int count);
    // Takes up to `count` from the row. With none left it is taken off whoever wears it and deleted.
    void deleteItem(Row row, int count, bool sell);
    void deleteAllItem();

    void strengthenUP(const Row& row, int levels);
    void advancedUpToItem(const Row& row, int itemId);
    // The materials spent on a piece, of which dismantling returns a share.
    ItemMap getItemUsed(const Row& row) const;
    void itemUsedAdd(const Row& row, const ItemMap& materials);

private:
    void addToStack(int itemId, int count);
};

}  // namespace pelmora
