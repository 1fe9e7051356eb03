/*
 * Prepares one statement, steps it to its end and copies names and cells into strings, so the
 * answer outlives the statement.
 */
#include "db/storage/QueryRows.h"

#include <sqlite3.h>

#include <memory>

namespace pelmora {

int readRows(sqlite3* connection, const std::string& sql, QueryRows& answer) {
    sqlite3_stmt* prepared = nullptr;
    if (const int status = sqlite3_prepare_v2(connection, sql.c_str(), -1, &prepared, nullptr); status != SQLITE_OK)
        return status;
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    const int width = sqlite3_column_count(prepared);
    // Read before the first step, so an answer without rows still has its columns; `checkTable`
    // relies on this.
    for (int i = 0; i < width; ++i) answer.columns.emplace_back(sqlite3_column_name(prepared, i));
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        auto& cells = answer.rows.emplace_back();
        for (int i = 0; i < width; ++i) {
            // Null for an SQL NULL, which thus reads like empty text.
            const auto* cell = reinterpret_cast<const char*>(sqlite3_column_text(prepared, i));
            cells.emplace_back(cell ? cell : "");
        }
    }
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

}  // namespace pelmora
