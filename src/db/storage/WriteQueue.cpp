#include "db/storage/WriteQueue.h"

#include <algorithm>

#include "db/storage/DataUtil.h"

namespace pelmora {

namespace {

bool matches(const Sql_Sqlite_t& statement, const std::string& table, kSqlite3Type kind, int rowId) {
    return statement.kind == kind && (rowId == 0 || statement.rowId == rowId) && statement.table == table;
}

void run(const Sql_Sqlite_t& statement) {
    if (statement.kind == kSqlite3Type::Insert) {
        if (DataUtil::insertDataReturnID(statement.text, statement.table) == 0)
            DataUtil::logInsertFailure(statement.text);
    } else if (statement.kind == kSqlite3Type::Update) {
        DataUtil::updateData(statement.text);
    } else {
        DataUtil::deleteData(statement.text);
    }
}

}  // namespace

void WriteQueue::add(Sql_Sqlite_t statement) {
    {
        const std::lock_guard lock(queueLock_);
        std::erase_if(pending_, [&](const Sql_Sqlite_t& waiting) {
            return matches(waiting, statement.table, kSqlite3Type::Update, statement.rowId);
        });
        pending_.push_back(std::move(statement));
    }
    changed_.notify_one();
}

bool WriteQueue::isInSqlVec(const std::string& table, kSqlite3Type kind, int rowId) const {
    const std::lock_guard lock(queueLock_);
    return kind != kSqlite3Type::Insert &&
           std::ranges::any_of(pending_, [&](const auto& waiting) { return matches(waiting, table, kind, rowId); });
}

void WriteQueue::updateSqlVec() {
    const std::lock_guard executing(executionLock_);
    std::vector<Sql_Sqlite_t> batch;
    {
        const std::lock_guard lock(queueLock_);
        batch.swap(pending_);
    }
    if (!batch.empty()) DataUtil::inTransaction([&] { std::ranges::for_each(batch, run); });
}

bool WriteQueue::waitForWork() {
    std::unique_lock lock(queueLock_);
    changed_.wait(lock, [this] { return closed_ || !pending_.empty(); });
    return !pending_.empty();
}

void WriteQueue::close() {
    {
        const std::lock_guard lock(queueLock_);
        closed_ = true;
    }
    changed_.notify_one();
}

}  // namespace pelmora
