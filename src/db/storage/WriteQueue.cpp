#include "db/storage/WriteQueue.h"

#include <algorithm>
#include <utility>

#include "db/storage/DataUtil.h"

namespace pelmora {

namespace {

bool matches(const Sql_Sqlite_t& statement, const std::string& table, kSqlite3Type kind, int rowId) {
    return statement.kind == kind && (rowId == 0 || statement.rowId == rowId) && statement.table == table;
}

// An update and a delete carry all that the row's waiting update would write, or make it pointless.
void merge(std::vector<Sql_Sqlite_t>& waiting, Sql_Sqlite_t statement) {
    std::erase_if(waiting, [&](const Sql_Sqlite_t& earlier) {
        return matches(earlier, statement.table, kSqlite3Type::Update, statement.rowId);
    });
    waiting.push_back(std::move(statement));
}

bool runs(const Sql_Sqlite_t& statement) {
    switch (statement.kind) {
        case kSqlite3Type::Insert:
            if (DataUtil::insertDataReturnID(statement.text, statement.table) != 0) return true;
            DataUtil::logInsertFailure(statement.text);
            return false;
        case kSqlite3Type::Update:
            return DataUtil::updateData(statement.text);
        default:
            return DataUtil::deleteData(statement.text);
    }
}

// False when the file refused the statement, which may run once the disk lets it.
bool write(const Sql_Sqlite_t& statement) {
    return runs(statement) || !DataUtil::mayRunLater();
}

}  // namespace

void WriteQueue::add(Sql_Sqlite_t statement) {
    const std::lock_guard lock(queueLock_);
    merge(stepping_, std::move(statement));
}

bool WriteQueue::isInSqlVec(const std::string& table, kSqlite3Type kind, int rowId) const {
    const std::lock_guard lock(queueLock_);
    const auto found = [&](const auto& waiting) { return matches(waiting, table, kind, rowId); };
    return kind != kSqlite3Type::Insert &&
           (std::ranges::any_of(ended_, found) || std::ranges::any_of(stepping_, found));
}

void WriteQueue::endStep() {
    {
        const std::lock_guard lock(queueLock_);
        if (stepping_.empty()) return;
        // Merging across steps is safe here, since the ended steps reach the file as one.
        for (Sql_Sqlite_t& statement : stepping_) merge(ended_, std::move(statement));
        stepping_.clear();
    }
    changed_.notify_one();
}

bool WriteQueue::updateSqlVec() {
    const std::lock_guard executing(executionLock_);
    std::vector<Sql_Sqlite_t> batch;
    {
        const std::lock_guard lock(queueLock_);
        batch.swap(ended_);
    }
    if (batch.empty()) return true;
    const bool written = DataUtil::inTransaction([&] { return std::ranges::all_of(batch, write); });
    failing_.store(!written, std::memory_order_relaxed);
    if (!written) {
        // What ended meanwhile comes after the batch, and merges with it as it did.
        const std::lock_guard lock(queueLock_);
        std::vector<Sql_Sqlite_t> later = std::exchange(ended_, std::move(batch));
        for (Sql_Sqlite_t& statement : later) merge(ended_, std::move(statement));
    }
    return written;
}

bool WriteQueue::waitForWork() {
    std::unique_lock lock(queueLock_);
    if (isFailing()) changed_.wait_for(lock, kRetryPause, [this] { return closed_; });
    changed_.wait(lock, [this] { return closed_ || !ended_.empty(); });
    return !ended_.empty();
}

void WriteQueue::close() {
    endStep();
    {
        const std::lock_guard lock(queueLock_);
        closed_ = true;
    }
    changed_.notify_one();
}

bool WriteQueue::isClosed() const {
    const std::lock_guard lock(queueLock_);
    return closed_;
}

}  // namespace pelmora
