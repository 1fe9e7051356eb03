// A query's answer as text: its column names and, row by row, its cells as SQLite gives them.
#pragma once

#include <string>
#include <vector>

struct sqlite3;

namespace pelmora {

struct QueryRows {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;

    std::string firstCell() const { return rows.empty() || rows[0].empty() ? std::string() : rows[0][0]; }
};

// Runs one statement over `connection` and collects what it answers. SQLite's status: SQLITE_OK when all went well.
int readRows(sqlite3* connection, const std::string& sql, QueryRows& answer);

}  // namespace pelmora
