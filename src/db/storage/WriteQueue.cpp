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
    std::optional<std::vector<std::string>> wholeSave;
    int handedOver = 0;
    {
        const std::lock_guard lock(queueLock_);
        batch.swap(ended_);
        wholeSave = std::exchange(wholeSave_, std::nullopt);
        handedOver = wholeSaves_;
    }
    if (!wholeSave && batch.empty()) return true;
    // A file that was deleted or moved away takes no more, or takes it where no later start would find it.
    bool gone = !wholeSave && !DataUtil::saveIsInPlace();
    bool written = !gone && (!wholeSave || remake(*wholeSave));
    if (written) wholeSave.reset();
    if (written) written = DataUtil::inTransaction([&] { return std::ranges::all_of(batch, write); });
    gone = gone || (!written && !wholeSave && !DataUtil::saveIsInPlace());
    if (!gone) failing_.store(!written, std::memory_order_relaxed);
    if (written) return true;

    const std::lock_guard lock(queueLock_);
    if (!gone) {
        failure_ = DataUtil::lastCause();
        fault_ = DataUtil::lastFault();
    }
    // A save handed over meanwhile holds all that this try took.
    if (handedOver == wholeSaves_) {
        if (wholeSave) wholeSave_ = std::move(wholeSave);
        putBack(std::move(batch));
        if (gone) wantsWholeSave_.store(true, std::memory_order_relaxed);
    }
    return false;
}

bool WriteQueue::remake(const std::vector<std::string>& wholeSave) {
    if (!DataUtil::makeSave(wholeSave) || !DataUtil::openDB()) return false;
    // Once this is seen, so is the new file's identity.
    remaking_.store(false, std::memory_order_release);
    timesRemade_.fetch_add(1, std::memory_order_relaxed);
    return true;
}

void WriteQueue::putBack(std::vector<Sql_Sqlite_t> batch) {
    // What ended meanwhile comes after the batch, and merges with it as it did.
    std::vector<Sql_Sqlite_t> later = std::exchange(ended_, std::move(batch));
    for (Sql_Sqlite_t& statement : later) merge(ended_, std::move(statement));
}

void WriteQueue::remakeSave(std::vector<std::string> statements) {
    {
        const std::lock_guard lock(queueLock_);
        wholeSave_ = std::move(statements);
        ++wholeSaves_;
        ended_.clear();
        remaking_.store(true, std::memory_order_relaxed);
        wantsWholeSave_.store(false, std::memory_order_relaxed);
    }
    changed_.notify_one();
}

std::string WriteQueue::failure() const {
    const std::lock_guard lock(queueLock_);
    return failure_;
}

DataUtil::DiskFault WriteQueue::fault() const {
    const std::lock_guard lock(queueLock_);
    return fault_;
}

std::size_t WriteQueue::waitingCount() const {
    const std::lock_guard lock(queueLock_);
    return ended_.size() + stepping_.size() + (wholeSave_ ? 1 : 0);
}

bool WriteQueue::waitForWork() {
    std::unique_lock lock(queueLock_);
    if (isFailing()) changed_.wait_for(lock, kRetryPause, [this] { return closed_; });
    changed_.wait(lock, [this] { return closed_ || wholeSave_ || (!ended_.empty() && !wantsWholeSave_); });
    return !ended_.empty() || wholeSave_;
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
