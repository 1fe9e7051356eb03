/*
 * Keeps a row's fields in a map sorted by name, each with a kind and a value in the member for
 * that kind. Reading and setting share one lookup, which logs a missing name; adding goes through
 * `newFieldData`, which refuses a name already held with another kind. Tables share their rows
 * with whoever else holds them, so taking a row out marks it as deleted instead of destroying it.
 */
#include "db/storage/RowData.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace pelmora {
using namespace engine;

const FieldData_t* RowData_t::getFieldData_name(std::string_view name) const {
    if (const auto found = fields_.find(name); found != fields_.end()) return &found->second;
    logError("unSelect fieldData:%s", std::string(name).c_str());
    return nullptr;
}

FieldData_t* RowData_t::writableField(std::string_view name) {
    // The cast is sound because this method is not const, so neither is the row.
    return const_cast<FieldData_t*>(getFieldData_name(name));
}

std::string RowData_t::getFieldValue_Str(std::string_view name) const {
    const FieldData_t* field = getFieldData_name(name);
    return field ? field->text : std::string();
}

int RowData_t::getFieldValue_Int(std::string_view name) const {
    const FieldData_t* field = getFieldData_name(name);
    return field ? field->number : 0;
}

GInt RowData_t::getFieldValue_GInt(std::string_view name) const {
    const FieldData_t* field = getFieldData_name(name);
    return field ? field->masked : GInt();
}

void RowData_t::setFieldValue_Str(std::string_view name, std::string_view text) {
    if (FieldData_t* field = writableField(name)) field->text = text;
}

void RowData_t::setFieldValue_Int(std::string_view name, int value) {
    if (FieldData_t* field = writableField(name)) field->number = value;
}

void RowData_t::setFieldValue_GInt(std::string_view name, int value) {
    if (FieldData_t* field = writableField(name)) field->masked.setInt(value);
}

void RowData_t::setFieldValue_GInt(std::string_view name, std::string_view saveString) {
    if (FieldData_t* field = writableField(name))
        field->masked = GInt::fromSaveString(saveString).value_or(field->masked);
}

FieldData_t* RowData_t::newFieldData(std::string_view name, kFieldType kind) {
    // An existing entry is left as it is. Adding "id" as Int a second time gives the same field
    // back, to be overwritten by the caller; adding it as Text gives null and changes nothing.
    const auto [entry, isNew] = fields_.emplace(name, FieldData_t{std::string(name), kind});
    FieldData_t& field = entry->second;
    if (field.kind != kind) {
        logError("isHave fieldData:%s ! add type not the same", field.name.c_str());
        return nullptr;
    }
    if (!isNew) logInfo("isHave fieldData:%s !", field.name.c_str());
    return &field;
}

void RowData_t::addFieldData_Str(std::string_view name, std::string_view text) {
    if (FieldData_t* field = newFieldData(name, kFieldType::Text)) field->text = text;
}

void RowData_t::addFieldData_Int(std::string_view name, int value) {
    if (FieldData_t* field = newFieldData(name, kFieldType::Int)) field->number = value;
}

void RowData_t::addFieldData_GInt(std::string_view name, int value) {
    if (FieldData_t* field = newFieldData(name, kFieldType::Masked)) field->masked.setInt(value);
}

Row TableData_t::getRowData_fieldName_int(std::string_view field, int value) const {
    for (const Row& row : rows_) {
        const FieldData_t* found = row->getFieldData_name(field);
        if (found && found->number == value) return row;
    }
    return nullptr;
}

// Appends without sorting, so rows must arrive in id order to keep `rows()` in it. `lastId_` only
// rises: at 9, loading id 4 leaves it at 9, and `addNew` then gives 10.
void TableData_t::addLoaded(Row row, int id) {
    row->id_ = id;
    row->addFieldData_Int("id", id);
    lastId_ = std::max(lastId_, id);
    rows_.push_back(std::move(row));
}

void TableData_t::remove(const Row& row) {
    row->deleted_ = true;
    // Goes by the mark and not by `row`, which may refer to an element of `rows_` itself and would
    // change as the elements move up.
    std::erase_if(rows_, [](const Row& held) { return held->deleted_; });
}

void TableData_t::removeAll() {
    // `lastId_` stays, so ids of removed rows are not given out again.
    for (const Row& row : rows_) row->deleted_ = true;
    rows_.clear();
}

}  // namespace pelmora
