// The one connection to the save, and the statements run over it. One thread at a time: the game thread during
// start-up, and after that whoever holds the write queue's execution lock.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "db/storage/LocalDBConfig.h"
#include "db/storage/RowData.h"

namespace pelmora::DataUtil {

// The save in the writable folder.
std::string savePath();
// Whether there is no save yet: no file, or an empty one. Only then does a new game begin.
bool saveIsMissing();
// Makes the save whole from `statements`, which build every table and row, aside in the same folder, and only then
// puts it in place of whatever is there. False, with no file left behind and the cause in `lastError`, when the
// folder does not take it.
bool makeSave(const std::vector<std::string>& statements);
bool openDB();
// Opens and keys the file, making it when it is missing. False, with nothing written, when it is damaged or has
// another key.
bool initDB(const std::string& path);
void closeDB();
// What the library, or the system, said about the last failure.
const std::string& lastError();
// The same in the plainest words there are: the system's, where it had any, such as "No space left on device".
const std::string& lastCause();
// The kind of trouble behind the last failure, for words that the player knows.
enum class DiskFault { Full, ReadOnly, Gone, Other };
DiskFault lastFault();
// Whether the open file is still the one at the save's path: false once it was deleted or moved away, or when no file
// is open. Writes then go nowhere that a later start would find.
bool saveIsInPlace();

bool tableIsExist(const std::string& name);
// False also when the table exists already.
bool createTable(const std::string& sql, const std::string& name);
// Adds the columns that the file lacks, all or none.
void checkTable(const TableBase_t& table);
// False when some table cannot be read.
bool getAllData(TableMap& tables, const LocalDBConfig& schema);

bool insertData(const std::string& sql);
// 0 when the insert failed.
int insertDataReturnID(const std::string& sql, const std::string& table);
bool updateData(const std::string& sql);
bool deleteData(const std::string& sql);
void logInsertFailure(const std::string& sql);

// Whether the last failure came from the file or the disk (full, read-only, busy, unreadable) rather than from the
// statement itself, so that the same statement may well run later.
bool mayRunLater();

// What `work` writes reaches the file together or not at all. True when it did; false, with nothing written, when
// `work` answered false or the commit failed.
bool inTransaction(const std::function<bool()>& work);

}  // namespace pelmora::DataUtil
