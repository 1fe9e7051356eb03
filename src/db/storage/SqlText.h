// The texts of the statements that create, upgrade and change the save. Names come from the schema and the code;
// values are always written as literals.
#pragma once

#include <string>
#include <vector>

#include "db/storage/LocalDBConfig.h"
#include "db/storage/RowData.h"

namespace pelmora::sql {

std::string createTable(const TableBase_t& table);
// Every table holds one row that is no data, told apart by its "checkfields" of 1.
std::string insertMarker(const std::string& table);
std::string addColumn(const std::string& table, const FieldBase_t& field);

std::string insertRow(const std::string& table, const RowData_t& row);
std::string updateRow(const std::string& table, const RowData_t& row);
std::string deleteRow(const std::string& table, const RowData_t& row);
std::string deleteAllRows(const std::string& table);

// Every statement that makes an empty file into a save of the schema's tables holding these rows, each with its id,
// and that gives out no id again that a table has given out. Tables that `tables` lacks are made empty.
std::vector<std::string> wholeSave(const LocalDBConfig& schema, const TableMap& tables);

}  // namespace pelmora::sql
