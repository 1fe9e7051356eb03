// The statements on their way to the save. Their texts are made on the game thread, so the worker never reads a row.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace pelmora {

enum class kSqlite3Type { None = 0, Insert = 1, Update = 2, Delete = 3, DeleteAll = 4 };

struct Sql_Sqlite_t {
    std::string table;
    int rowId = 0;
    kSqlite3Type kind = kSqlite3Type::None;
    std::string text;
};

class WriteQueue {
public:
    // An update replaces the waiting update of its row, and a delete drops it.
    void add(Sql_Sqlite_t statement);
    // Whether a statement waits that an equal request would merge with; never so for an insert. A row id of 0 stands
    // for any row.
    bool isInSqlVec(const std::string& table, kSqlite3Type kind, int rowId) const;

    // Runs all that waits, oldest first, on the calling thread. It is one transaction, so a crash leaves the save as
    // memory once was, and one sync serves the whole batch.
    void updateSqlVec();

    // Sleeps until statements wait. False once the queue is closed and empty.
    bool waitForWork();
    void close();

private:
    std::mutex executionLock_;  // taken before the queue lock
    mutable std::mutex queueLock_;
    std::condition_variable changed_;
    std::vector<Sql_Sqlite_t> pending_;
    bool closed_ = false;
};

}  // namespace pelmora
