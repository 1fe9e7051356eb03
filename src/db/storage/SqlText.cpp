#include "db/storage/SqlText.h"

namespace pelmora::sql {
namespace {

std::string columnDefinition(const FieldBase_t& field) {
    if (field.type == kFieldType::Int) return field.name + " integer default 0";
    return field.name + (field.type == kFieldType::Masked ? " text default '0,0'" : " text default ''");
}

std::string quoted(std::string_view text) {
    std::string literal = "'";
    for (const char character : text) literal.append(character == '\'' ? 2 : 1, character);
    return literal + "'";
}

std::string literal(const FieldData_t& field) {
    if (field.kind == kFieldType::Int) return std::to_string(field.number);
    return quoted(field.kind == kFieldType::Masked ? field.masked.getSaveString() : field.text);
}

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

}  // namespace pelmora::sql
