// The statements on their way to the save. Their texts are made on the game thread, so the worker never reads a row.
//
// They reach the file a whole game step at a time: what one touch, one timer or one frame's rules changed lands in one
// transaction or not at all, and nothing of the step still being made comes with it. So a save that is cut off at any
// moment holds the game as it stood at the end of some step.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "db/storage/DataUtil.h"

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
    // How long the worker waits before it tries again a write that the file refused.
    static constexpr std::chrono::milliseconds kRetryPause{1000};

    // Joins the step being made. An update replaces the waiting update of its row, and a delete drops it.
    void add(Sql_Sqlite_t statement);
    // Whether a statement waits that an equal request would merge with; never so for an insert. A row id of 0 stands
    // for any row.
    bool isInSqlVec(const std::string& table, kSqlite3Type kind, int rowId) const;

    // Ends the step being made. What it wrote may now reach the file, together with the ended steps before it.
    void endStep();

    // Writes every ended step, oldest first, in one transaction on the calling thread, and one sync serves them all.
    // When the file refuses them (a full disk, a folder that turned read-only) they all stay, in order, to be tried
    // again, and this answers false. A statement that could never run, whatever the disk, is logged and left out.
    bool updateSqlVec();
    // Whether the last try to write was refused by the file.
    bool isFailing() const { return failing_.load(std::memory_order_relaxed); }
    // What the file or the system said when it last refused.
    std::string failure() const;
    // Of what kind that was.
    DataUtil::DiskFault fault() const;
    // How many statements wait for the file.
    std::size_t waitingCount() const;

    // For a save whose file went missing: `statements` make it whole again as memory holds it at the end of the last
    // ended step, so they stand for every statement that waits, which are dropped. It is made aside and put in place,
    // and the statements of later steps follow it. Until it is, it is tried again as a refused write is.
    void remakeSave(std::vector<std::string> statements);
    // From `remakeSave` until the save is in place again.
    bool isRemaking() const { return remaking_.load(std::memory_order_acquire); }
    // Whether a try found the save's file gone, so that nothing more is written until `remakeSave`.
    bool wantsWholeSave() const { return wantsWholeSave_.load(std::memory_order_relaxed); }
    // How many times the save was made again.
    int timesRemade() const { return timesRemade_.load(std::memory_order_relaxed); }

    // Sleeps until ended steps wait, and after a refused write for the retry pause too. False once the queue is closed
    // and has nothing left to try.
    bool waitForWork();
    // Ends the step being made and asks the worker to stop once it has tried what waits.
    void close();
    bool isClosed() const;

private:
    // Makes the save again and opens it; the execution lock is held.
    bool remake(const std::vector<std::string>& wholeSave);
    // Puts back, in front, what a refused try took: the queue lock is held.
    void putBack(std::vector<Sql_Sqlite_t> batch);

    std::mutex executionLock_;  // taken before the queue lock
    mutable std::mutex queueLock_;
    std::condition_variable changed_;
    std::vector<Sql_Sqlite_t> stepping_;                 // the step being made
    std::vector<Sql_Sqlite_t> ended_;                    // ended steps; they always reach the file as one
    std::optional<std::vector<std::string>> wholeSave_;  // the save to make again, before `ended_`
    int wholeSaves_ = 0;  // counts the saves handed over, so that a try with an older one knows it is stale
    std::string failure_;
    DataUtil::DiskFault fault_ = DataUtil::DiskFault::Other;
    std::atomic<bool> failing_{false};
    std::atomic<bool> remaking_{false};
    std::atomic<bool> wantsWholeSave_{false};  // changed under the queue lock
    std::atomic<int> timesRemade_{0};
    bool closed_ = false;
};

}  // namespace pelmora
