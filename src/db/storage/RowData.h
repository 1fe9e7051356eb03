// The save as it is held in memory: tables of rows of named fields. Only the game thread touches them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/values/GInt.h"
#include "engine/core/Ref.h"

namespace pelmora {

enum class kFieldType { Text = 0, Int = 1, Masked = 2 };

// Only the value of its kind is stored.
struct FieldData_t {
    std::string name;
    kFieldType kind = kFieldType::Text;
    std::string text;
    int number = 0;
    GInt masked;
};

class RowData_t {
public:
    using Fields = std::map<std::string, FieldData_t, std::less<>>;

    // Set from the moment the row joins its table, and never used again for another row. Also the int field "id".
    int id() const { return id_; }
    // A deleted row can still be read by whoever holds it, but is no longer in its table and cannot be stored.
    bool isDeleted() const { return deleted_; }
    const Fields& fields() const { return fields_; }

    // A missing field is logged; it reads as empty or 0, and setting it does nothing.
    const FieldData_t* getFieldData_name(std::string_view name) const;
    std::string getFieldValue_Str(std::string_view name) const;
    int getFieldValue_Int(std::string_view name) const;
    GInt getFieldValue_GInt(std::string_view name) const;

    void setFieldValue_Str(std::string_view name, std::string_view text);
    void setFieldValue_Int(std::string_view name, int value);
    void setFieldValue_GInt(std::string_view name, int value);
    // Takes the two words of GInt::getSaveString(); other text changes nothing.
    void setFieldValue_GInt(std::string_view name, std::string_view saveString);

    // Null when the row has a field of that name but of another kind.
    FieldData_t* newFieldData(std::string_view name, kFieldType kind);
    void addFieldData_Str(std::string_view name, std::string_view text);
    void addFieldData_Int(std::string_view name, int value);
    void addFieldData_GInt(std::string_view name, int value);
    void deleteAll() { fields_.clear(); }

private:
    friend class TableData_t;

    FieldData_t* writableField(std::string_view name);

    int id_ = 0;
    bool deleted_ = false;
    Fields fields_;
};

// Rows are shared, so that an icon or a popup can outlast the deletion of the row it shows.
using Row = engine::Ref<RowData_t>;

class TableData_t {
public:
    // `lastId` is the highest id that the table has ever given out.
    explicit TableData_t(std::string name, int lastId = 0) : name_(std::move(name)), lastId_(lastId) {}

    const std::string& name() const { return name_; }
    // The highest id that the table has ever given out.
    int lastId() const { return lastId_; }
    // In id order.
    const std::vector<Row>& rows() const { return rows_; }
    // The first row whose int field has that value, or null.
    Row getRowData_fieldName_int(std::string_view field, int value) const;

    // These change memory only; the game goes through LocalDBManager.
    void addLoaded(Row row, int id);
    void addNew(Row row) { addLoaded(std::move(row), lastId_ + 1); }
    void remove(const Row& row);
    void removeAll();

private:
    std::string name_;
    int lastId_;
    std::vector<Row> rows_;
};

using TableMap = std::map<std::string, TableData_t, std::less<>>;

}  // namespace pelmora
