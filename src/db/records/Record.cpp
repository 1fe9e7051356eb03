/*
 * Ties the player records to the tables of the save. A record binds its table once, and a
 * single-row record then takes the row found there or makes one. The setters change that row in
 * memory and then send the whole row to LocalDBManager, so binding must come before any other use.
 */
#include "db/records/Record.h"

#include <algorithm>

#include "config/values/ToolUtil.h"
#include "db/LocalDBManager.h"

namespace pelmora {

void Record::openSave() {
    LocalDBManager::sharedInstance();
}

void Record::bindTable(const char* name) {
    // Static, because table_ keeps pointing at it after the return; table_ is thus never null once
    // bound.
    static const TableData_t noTable("");  // after a failed start-up
    const TableData_t* found = LocalDBManager::sharedInstance()->getTableData_name(name);
    table_ = found ? found : &noTable;
}

void Record::insert(const Row& row, bool queued) const {
    LocalDBManager::sharedInstance()->InertDB(table_->name(), row, queued);
}

void Record::store(const Row& row, bool queued) const {
    LocalDBManager::sharedInstance()->UpdateDB(table_->name(), row, queued);
}

void SingleRowRecord::bindRow(const char* tableName, void (*addDefaults)(RowData_t&)) {
    bindTable(tableName);
    if (!rows().empty()) {
        row_ = rows().front();
        return;
    }
    row_ = std::make_shared<RowData_t>();
    // The defaults go in before the insert, so that the row is handed over complete.
    addDefaults(*row_);
    insert(row_);
}

void SingleRowRecord::setText(std::string_view field, std::string_view value, bool queued) {
    row_->setFieldValue_Str(field, value);
    storeRow(queued);
}

void SingleRowRecord::setNumber(std::string_view field, int value) {
    row_->setFieldValue_Int(field, value);
    storeRow();
}

void SingleRowRecord::setMasked(std::string_view field, int value) {
    row_->setFieldValue_GInt(field, value);
    storeRow();
}

std::vector<int> SingleRowRecord::list(ListField field) const {
    auto parts = ToolUtil::Split(text(field.name), field.separator);
    // A closing separator leaves an empty last part, which is no number: "1|0|0|" is three values,
    // not four.
    if (!parts.empty() && parts.back().empty()) parts.pop_back();
    return ToolUtil::ToInts(parts);
}

bool SingleRowRecord::listHas(ListField field, int value) const {
    // Whole numbers are compared, so 1 is not found in "12|3".
    return std::ranges::count(list(field), value) > 0;
}

void SingleRowRecord::append(ListField field, int value, bool queued) {
    std::string numbers = text(field.name);
    ToolUtil::AppendPart(numbers, std::to_string(value), field.separator);
    setText(field.name, numbers, queued);
}

}  // namespace pelmora
