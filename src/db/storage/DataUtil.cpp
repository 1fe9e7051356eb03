/*
 * Runs SQL over a single SQLite connection held in `pDB` and keeps the outcome of the latest step
 * in variables shared by the functions here. Statements over that connection go through `run` or
 * `query`, which both hand their status to `succeeded`; `lastCause`, `lastFault` and `mayRunLater`
 * read what it left, so they are to be asked before another statement replaces it. `initDB` opens,
 * keys and checks a file and notes its identity, which `saveIsInPlace` later compares with what
 * stands at the path. `makeSave` writes over a connection of its own and leaves `pDB` as it was,
 * so `openDB` has to follow it.
 */
#include "db/storage/DataUtil.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "config/BuildSettings.h"
#include "config/DataFile.h"
#include "db/storage/CipherVfs.h"
#include "db/storage/QueryRows.h"
#include "db/storage/SqlText.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

namespace pelmora::DataUtil {
using namespace engine;

namespace {

constexpr char kSaveName[] = "Pelmora.db";
// How long a statement waits for a lock held by another connection before it gives SQLITE_BUSY.
constexpr int kBusyTimeoutMillis = 5000;

sqlite3* pDB = nullptr;
int result = SQLITE_OK;
std::string errMsg;
std::string systemCause;  // the system's words for the last failure, where it had any
int systemErrno = 0;      // and its number
// The file that the connection has open, as the system knows it.
std::string openPath;
// Device and inode together name a file whatever its path, so a file renamed over the same path
// shows as a different one. Both are 0 while nothing is open.
dev_t openDevice = 0;
ino_t openInode = 0;

using Answer = QueryRows;

// On success only `result` changes; the words and system number of an earlier failure stay. The
// connection's message is used only when the connection itself reports this status. A status made
// up here, such as the SQLITE_CORRUPT of `isIntact`, gets SQLite's general text for that code
// instead.
bool succeeded(int status) {
    result = status;
    if (status == SQLITE_OK) return true;
    errMsg = sqlite3_errcode(pDB) == status ? sqlite3_errmsg(pDB) : sqlite3_errstr(status);
    systemErrno = pDB ? sqlite3_system_errno(pDB) : 0;
    systemCause = systemErrno ? std::strerror(systemErrno) : "";
    return false;
}

void logResult() {
    logError("result:%d , errMsg:%s\n", result, errMsg.c_str());
}

// SQLite runs the statements in `sql` one after another and stops at the first that fails. Those
// before it stay done, a "begin" included, so whoever passes a transaction as one text must call
// `rollBackIfOpen` afterwards.
bool run(const std::string& sql) {
    if (!pDB) return succeeded(SQLITE_CANTOPEN);
    return succeeded(sqlite3_exec(pDB, sql.c_str(), nullptr, nullptr, nullptr));
}

bool runOrLog(const std::string& sql, const char* failureFormat) {
    if (run(sql)) return true;
    logError(failureFormat, sql.c_str());
    logResult();
    return false;
}

// Autocommit is off only between a begin and its end. SQLite ends the transaction itself after
// some errors, and a rollback would then fail and replace the status of the real failure.
void rollBackIfOpen() {
    if (pDB && !sqlite3_get_autocommit(pDB)) run("rollback;");
}

// `result` tells whether it succeeded.
Answer query(const std::string& sql) {
    Answer answer;
    succeeded(readRows(pDB, sql, answer));
    return answer;
}

// The check stops at its first finding and answers "ok" when there is none. If the query itself
// fails, its own status is kept, since the second half then does not run.
bool isIntact() {
    const Answer verdict = query("pragma quick_check(1)");
    return result == SQLITE_OK && succeeded(verdict.firstCell() == "ok" ? SQLITE_OK : SQLITE_CORRUPT);
}

void addField(RowData_t& row, const FieldBase_t& field, const std::string& cell) {
    switch (field.type) {
        case kFieldType::Text:
            return row.addFieldData_Str(field.name, cell);
        case kFieldType::Int:
            return row.addFieldData_Int(field.name, parseInt(cell));
        case kFieldType::Masked:
            // The field has to exist before its text can be set. A cell that is no save string
            // leaves it at this 0.
            row.addFieldData_GInt(field.name, 0);
            return row.setFieldValue_GInt(field.name, cell);
    }
}

// A column that the schema does not name is passed over, except that "id" gives the row its id.
// With columns id, checkfields and gold, cells 7, 0 and 12, and a schema that names only gold, the
// row gets gold and the id 7, and `addLoaded` then adds the field "id".
void loadRows(TableData_t& table, const TableBase_t& schema, const Answer& answer) {
    for (const auto& cells : answer.rows) {
        auto row = std::make_shared<RowData_t>();
        int id = 0;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (answer.columns[i] == "id") id = parseInt(cells[i]);
            if (const FieldBase_t* field = findRecord(schema.fields, answer.columns[i]))
                addField(*row, *field, cells[i]);
        }
        table.addLoaded(std::move(row), id);
    }
}

// Where a new save is made before it takes the place of the old; SQLite puts its journal beside it.
std::string asidePath() {
    return savePath() + ".new";
}

std::string journalOf(const std::string& path) {
    return path + "-journal";
}

// For failures that did not come through `pDB`. With `systemCause` cleared, `lastCause` falls back
// on the text given here.
void failWith(int status, std::string cause, int systemError = 0) {
    result = status;
    errMsg = std::move(cause);
    systemCause.clear();
    systemErrno = systemError;
}

// The system's words for what went wrong are the plainest, where it had any.
void failWithCause(sqlite3* connection, int status) {
    const int systemError = connection ? sqlite3_system_errno(connection) : 0;
    failWith(status,
             systemError ? std::strerror(systemError)
                         : (connection && sqlite3_errcode(connection) == status ? sqlite3_errmsg(connection)
                                                                                : sqlite3_errstr(status)),
             systemError);
}

bool writeAside(const std::string& path, const std::vector<std::string>& statements) {
    sqlite3* aside = nullptr;
    int status = sqlite3_open_v2(path.c_str(), &aside, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, cipherVfsName());
    if (status == SQLITE_OK)
        status = sqlite3_key(aside, kSavePassPhrase.data(), static_cast<int>(kSavePassPhrase.size()));
    // The page size takes effect only while the file is still empty, so it is set before the
    // transaction. One transaction for the whole batch also spares a sync to disk for each
    // statement.
    std::string batch = "pragma page_size=" + std::to_string(kSavePageSize) + ";begin;";
    for (const std::string& statement : statements) batch.append(statement).append(";");
    batch += "commit;";
    if (status == SQLITE_OK) status = sqlite3_exec(aside, batch.c_str(), nullptr, nullptr, nullptr);
    // Must come before the close, which frees the connection and the message it holds. SQLite
    // usually hands out a connection even when opening fails, so the close below is due in either
    // case.
    if (status != SQLITE_OK) failWithCause(aside, status);
    if (sqlite3_close(aside) != SQLITE_OK && status == SQLITE_OK) {
        status = SQLITE_IOERR_CLOSE;
        failWith(status, "the new save could not be closed");
    }
    return status == SQLITE_OK;
}

// So that the rename itself outlasts a power cut.
void syncFolderOf(const std::string& path) {
    // A folder that cannot be opened or synced is passed over: the save is already in place by
    // then, and `makeSave` still answers true.
    const int folder = open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace

std::string savePath() {
    return files::writablePath(kSaveName);
}

bool saveIsMissing() {
    struct stat file {};
    // Only a plain "no such file" counts as missing. After another error, such as a folder that
    // may not be searched, a save may well be there, and a new game must not begin over it.
    if (stat(savePath().c_str(), &file) != 0) return errno == ENOENT;
    return S_ISREG(file.st_mode) && file.st_size == 0;
}

bool makeSave(const std::vector<std::string>& statements) {
    const std::string path = savePath();
    const std::string aside = asidePath();
    // Left by a try that was cut off, and never part of a save.
    std::remove(aside.c_str());
    std::remove(journalOf(aside).c_str());
    if (!writeAside(aside, statements)) {
        std::remove(aside.c_str());
        std::remove(journalOf(aside).c_str());
        return false;
    }
    // A journal at the save's place belongs to a file that is no longer there, and must not be played into this one.
    std::remove(journalOf(path).c_str());
    // The rename swaps the files in one step, so the path holds either the old save or the whole
    // new one. This works because both lie in the same folder and so on the same file system. A
    // connection still open goes on using the old file.
    if (std::rename(aside.c_str(), path.c_str()) != 0) {
        failWith(SQLITE_CANTOPEN, std::strerror(errno), errno);
        std::remove(aside.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

bool openDB() {
    return initDB(savePath());
}

bool initDB(const std::string& path) {
    closeDB();
    // The order matters: the key comes before anything that reads, the timeout before the first
    // statement that could meet a lock, and the page size before a new file gets its first page.
    // The first step that fails skips the rest and leaves its status for the log.
    const bool opened =
        succeeded(sqlite3_open_v2(path.c_str(), &pDB, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, cipherVfsName())) &&
        succeeded(sqlite3_key(pDB, kSavePassPhrase.data(), static_cast<int>(kSavePassPhrase.size()))) &&
        succeeded(sqlite3_busy_timeout(pDB, kBusyTimeoutMillis)) &&
        run("pragma temp_store=memory; pragma page_size=" + std::to_string(kSavePageSize)) && isIntact();
    struct stat file {};
    if (opened && stat(path.c_str(), &file) == 0) {
        openPath = path;
        openDevice = file.st_dev;
        openInode = file.st_ino;
    }
    if (opened) {
        logInfo("creat data success");
    } else {
        // The commas are full-width ones in the GBK code page. The caller tells the player.
        logInfo("open data error\243\254result:%d \243\254errMsg:%s\n", result, errMsg.c_str());
        // Also frees the connection of a failed open. It leaves `result` and the texts alone, so
        // the caller can still ask for the cause.
        closeDB();
    }
    return opened;
}

// Closing twice does no harm, since SQLite takes a null connection as nothing to do.
void closeDB() {
    sqlite3_close(pDB);
    pDB = nullptr;
    openPath.clear();
    openDevice = 0;
    openInode = 0;
}

bool saveIsInPlace() {
    if (!pDB) return false;
    struct stat file {};
    // Any other failure to look, such as a folder that can no longer be searched, is no proof that the file is gone.
    if (stat(openPath.c_str(), &file) != 0) return errno != ENOENT && errno != ENOTDIR;
    return file.st_dev == openDevice && file.st_ino == openInode;
}

const std::string& lastError() {
    return errMsg;
}

const std::string& lastCause() {
    return systemCause.empty() ? errMsg : systemCause;
}

// The system's number is looked at first because it is the more exact: a general SQLITE_IOERR with
// ENOSPC behind it is a full disk. Only when that number decides nothing does SQLite's status
// count.
DiskFault lastFault() {
    switch (systemErrno) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return DiskFault::Full;
        case EROFS:
        case EACCES:
        case EPERM:
            return DiskFault::ReadOnly;
        case ENOENT:
        case ENOTDIR:
            return DiskFault::Gone;
    }
    switch (result & 0xff) {
        case SQLITE_FULL:
            return DiskFault::Full;
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return DiskFault::ReadOnly;
    }
    return DiskFault::Other;
}

// `name` goes into the literal as it stands, so it must hold no quote.
bool tableIsExist(const std::string& name) {
    if (!pDB) return false;
    const std::string sqlstr = "select count(type) from sqlite_master where type='table' and name ='" + name + "'";
    return parseInt(query(sqlstr).firstCell()) != 0;
}

bool createTable(const std::string& sql, const std::string& name) {
    if (tableIsExist(name)) return false;
    if (!run(sql)) {
        logError("creat table error:%s", sql.c_str());
        logError("table name :%s", name.c_str());
        logResult();
        return false;
    }
    logInfo("creat table success:%s", name.c_str());
    return true;
}

void checkTable(const TableBase_t& table) {
    // Column names come back even when no row matches; the condition just keeps the game's rows
    // from being read.
    const auto columns = query("select * from " + table.name + " where checkfields = 1").columns;
    std::string additions;
    for (const auto& [name, field] : table.fields) {
        if (std::ranges::find(columns, name) == columns.end()) additions += sql::addColumn(table.name, field);
    }
    if (!additions.empty()) {
        // If one column cannot be added, the batch stops short of its commit and the rollback
        // below takes back those added before it. After a commit that rollback finds nothing open.
        const std::string batch = "begin;" + additions + "commit;";
        if (runOrLog(batch, "add field error:%s")) logInfo("add field success:%s", batch.c_str());
        rollBackIfOpen();
    }
    logInfo("checkTable_addSql:%s", additions.c_str());
}

// Expects `tables` to be empty: a table already in it would keep its old `lastId` and get the
// stored rows on top of its own. After a failure, the tables read so far stay in it.
bool getAllData(TableMap& tables, const LocalDBConfig& schema) {
    for (const auto& [name, columns] : schema.tables()) {
        const Answer stored = query("select * from " + name + " where checkfields != 1;");
        if (result != SQLITE_OK) return false;
        // SQLite keeps here the highest id it has given out, deleted rows included, so new rows in
        // memory go on from there and not from the highest id still stored.
        const int lastId = parseInt(query("select seq from sqlite_sequence where name='" + name + "'").firstCell());
        loadRows(tables.try_emplace(name, name, lastId).first->second, columns, stored);
    }
    return true;
}

bool insertData(const std::string& sql) {
    if (!run(sql)) {
        logInsertFailure(sql);
        return false;
    }
    logInfo("insert success:%s", sql.c_str());
    return true;
}

// The last row id belongs to the connection, not to `table`, so nothing may insert in between.
// Nothing is logged here: the caller can call `logInsertFailure` while `result` still holds the
// failure.
int insertDataReturnID(const std::string& sql, const std::string& table) {
    return run(sql) ? parseInt(query("select last_insert_rowid() from " + table + " limit 1").firstCell()) : 0;
}

void logInsertFailure(const std::string& sql) {
    logError("insert error:%s", sql.c_str());
    logResult();
}

bool updateData(const std::string& sql) {
    return runOrLog(sql, "update error:%s");
}

bool deleteData(const std::string& sql) {
    return runOrLog(sql, "delete error:%s");
}

// The low byte is the primary code, so extended ones count too: SQLITE_IOERR_CLOSE is 4106, and
// 4106 & 0xff is 10, SQLITE_IOERR. A syntax error or a broken constraint gives false, as it would
// fail the same way each time.
bool mayRunLater() {
    switch (result & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_CORRUPT:
        case SQLITE_CANTOPEN:
        case SQLITE_FULL:
        case SQLITE_PROTOCOL:
        case SQLITE_PERM:
        case SQLITE_NOTADB:
            return true;
        default:
            return false;
    }
}

// If "begin" fails, `work` is not called. `work` must not begin a transaction of its own, which
// SQLite refuses inside another. A commit that fails, on a lock for instance, can leave the
// transaction open, hence the rollback.
bool inTransaction(const std::function<bool()>& work) {
    const bool written = updateData("begin;") && work() && updateData("commit;");
    rollBackIfOpen();
    return written;
}

}  // namespace pelmora::DataUtil
