// What the player records share: each is a singleton over one table of the save, for the game thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/Singleton.h"
#include "db/storage/RowData.h"

namespace pelmora {

// Whether a change may wait for the worker.
inline constexpr bool kQueued = true;
inline constexpr bool kAtOnce = false;

class Record {
public:
    virtual ~Record() = default;

    const std::vector<Row>& rows() const { return table_->rows(); }

protected:
    // The save is opened first, so that it is always its start-up that creates the records, in their order.
    template <class T>
    static T* instance() {
        openSave();
        return Singleton<T>::get();
    }

    void bindTable(const char* name);
    const TableData_t& table() const { return *table_; }
    void insert(const Row& row, bool queued = kQueued) const;
    void store(const Row& row, bool queued = kQueued) const;

private:
    static void openSave();

    const TableData_t* table_ = nullptr;
};

// A record whose table has a single row. The setters store it.
class SingleRowRecord : public Record {
protected:
    // At the first start the row is made and filled by `addDefaults`.
    void bindRow(const char* tableName, void (*addDefaults)(RowData_t&));
    RowData_t& row() const { return *row_; }
    void storeRow(bool queued = kQueued) const { store(row_, queued); }

    std::string text(std::string_view field) const { return row_->getFieldValue_Str(field); }
    int number(std::string_view field) const { return row_->getFieldValue_Int(field); }
    int masked(std::string_view field) const { return row_->getFieldValue_GInt(field).getInt(); }
    void setText(std::string_view field, std::string_view value, bool queued = kQueued);
    void setNumber(std::string_view field, int value);
    void setMasked(std::string_view field, int value);

    // A text field of numbers with a separator between them.
    struct ListField {
        std::string_view name;
        std::string_view separator = "|";
    };
    std::vector<int> list(ListField field) const;
    bool listHas(ListField field, int value) const;
    void append(ListField field, int value, bool queued = kQueued);

private:
    Row row_;
};

}  // namespace pelmora
