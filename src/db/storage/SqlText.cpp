/*
 * Builds SQL text from the schema and from rows in memory and runs none of it. Both lists of an
 * insert come from the same walk over the row's sorted fields, which keeps names and values in
 * step. `wholeSave` joins these builders into a complete file: for each table its creation, its
 * marker, its rows and then its id counter.
 */
#include "db/storage/SqlText.h"

#include <algorithm>

#include "config/DataFile.h"

namespace pelmora::sql {
namespace {

std::string columnDefinition(const FieldBase_t& field) {
    if (field.type == kFieldType::Int) return field.name + " integer default 0";
    return field.name + (field.type == kFieldType::Masked ? " text default '0,0'" : " text default ''");
}

// A quote inside the text is doubled, as SQL asks: it's becomes 'it''s'.
std::string quoted(std::string_view text) {
    std::string literal = "'";
    for (const char character : text) literal.append(character == '\'' ? 2 : 1, character);
    return literal + "'";
}

std::string literal(const FieldData_t& field) {
    if (field.kind == kFieldType::Int) return std::to_string(field.number);
    return quoted(field.kind == kFieldType::Masked ? field.masked.getSaveString() : field.text);
}

// For the fields gold = 5 and id = 3, names give "gold,id" and literals "5,3". The row needs at
// least one field, or the statement is malformed; a row that has joined a table has "id".
template <class Describe>
std::string joinFields(const RowData_t& row, Describe describe) {
    std::string list;
    for (const auto& [name, field] : row.fields()) list.append(list.empty() ? "" : ",").append(describe(field));
    return list;
}

std::string whereId(const RowData_t& row) {
    return " where id=" + std::to_string(row.id());
}

}  // namespace

std::string createTable(const TableBase_t& table) {
    // The id and checkfields columns are made here, so a schema that names either would give a
    // duplicate column, which SQLite refuses.
    std::string text =
        "create table " + table.name + " (id integer primary key autoincrement,checkfields integer default 0";
    for (const auto& [name, field] : table.fields) text += "," + columnDefinition(field);
    return text + ")";
}

std::string insertMarker(const std::string& table) {
    return "insert into " + table + " (checkfields) values (1)";
}

std::string addColumn(const std::string& table, const FieldBase_t& field) {
    return "alter table " + table + " add " + columnDefinition(field) + ";";
}

std::string insertRow(const std::string& table, const RowData_t& row) {
    const auto name = [](const FieldData_t& field) { return field.name; };
    return "insert into " + table + " (" + joinFields(row, name) + ")" + " values(" + joinFields(row, literal) + ");";
}

// Writes every field, not just changed ones, so a later update of a row makes an earlier one
// needless.
std::string updateRow(const std::string& table, const RowData_t& row) {
    const auto assignment = [](const FieldData_t& field) { return field.name + "=" + literal(field); };
    return "update " + table + " set " + joinFields(row, assignment) + whereId(row);
}

std::string deleteRow(const std::string& table, const RowData_t& row) {
    return "delete from " + table + whereId(row);
}

std::string deleteAllRows(const std::string& table) {
    return "delete from " + table + " where checkfields != 1";
}

std::vector<std::string> wholeSave(const LocalDBConfig& schema, const TableMap& tables) {
    std::vector<std::string> statements;
    for (const auto& [name, table] : schema.tables()) {
        statements.push_back(createTable(table));
        const TableData_t* held = findRecord(tables, name);
        const std::vector<Row> none;
        const std::vector<Row>& rows = held ? held->rows() : none;
        // The marker usually comes first and takes id 1; it must take none that a row has.
        int markerId = 1;
        // A row with id 1 moves the marker to 0; rows from 2 upwards leave it at 1.
        for (const Row& row : rows) markerId = std::min(markerId, row->id() - 1);
        statements.push_back("insert into " + name + " (id,checkfields) values (" + std::to_string(markerId) + ",1)");
        for (const Row& row : rows) statements.push_back(insertRow(name, *row));
        const int lastId = std::max(held ? held->lastId() : 0, markerId);
        // Comes after the inserts, which give the table its line in sqlite_sequence. With rows 2
        // and 5 and a `lastId` of 9, they leave 5 there; this raises it to 9, so the next id is
        // 10.
        statements.push_back("update sqlite_sequence set seq=max(seq," + std::to_string(lastId) + ") where name='" +
                             name + "'");
    }
    return statements;
}

}  // namespace pelmora::sql
