// The player's save. The first use opens it, loads every row, creates the player records and starts the worker, which
// loads the configuration tables and from then on writes the queued changes.
#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <thread>

#include "config/Singleton.h"
#include "db/storage/RowData.h"
#include "db/storage/WriteQueue.h"

namespace pelmora {

class LocalDBManager {
public:
    static LocalDBManager* sharedInstance() { return Singleton<LocalDBManager>::get(); }
    // Writes what still waits, closes the file, and releases the records and the tables. It must be the last use of
    // any of them before the program ends, for a later use starts afresh.
    static void purgeInstance();

    virtual ~LocalDBManager();
    virtual bool init();

    // One line that names the file when the save or the schema could not be read, else empty. The game must not go on
    // then: the save is left as it was, and nothing is stored.
    const std::string& startupError() const { return startupError_; }
    // Whether the worker has loaded its configuration tables.
    bool isLoaded() const { return loaded_.load(std::memory_order_acquire); }

    TableData_t* getTableData_name(std::string_view name);

    // Memory changes at once; the file at the end of the step, together with all that the step changed. Unless
    // `queued` is set and no newbie course runs, the step is written before the step ends, so before the next frame
    // is drawn; otherwise the worker writes it soon after.
    void InertDB(std::string_view table, Row row, bool queued);
    void UpdateDB(std::string_view table, const Row& row, bool queued);
    // The row comes by value, since the caller's reference may be the table's own, which the delete lets go.
    void DeleteDB(std::string_view table, Row row, bool queued);
    void DeleteAllDB(std::string_view table, bool queued);
    // The game loop calls this at the end of every step: what the step changed may now reach the file, as one. Tells
    // the player, once, when the file has stopped taking what is played.
    void endStep();
    // Ends the step and writes all that waits, now, on this thread, making the save again first if its file is gone.
    // False when the file refused it; it is kept and tried again all the same.
    bool flush();
    // Why the file refuses what is played, in the system's words, and of what kind that is; and how many changes wait
    // for it.
    std::string failure() const { return queue_.failure(); }
    DataUtil::DiskFault fault() const { return queue_.fault(); }
    std::size_t waitingCount() const { return queue_.waitingCount(); }

private:
    std::string loadSave();
    void loadDB();
    void request(Sql_Sqlite_t statement, bool queued);
    // A save deleted or moved away while the game runs is made again from the rows in memory.
    void lookForSave();
    bool writeAll();
    void tellWhetherSaving();

    std::string startupError_;
    TableMap tables_;
    WriteQueue queue_;
    std::atomic<bool> loaded_{false};
    bool writeNow_ = false;     // the step being made holds a change that must not wait for the worker
    bool toldFailing_ = false;  // the player knows that the file takes nothing just now
    int toldRemade_ = 0;        // how many times the player was told that the save was made again
    int stepsSinceLook_ = 0;
    std::thread worker_;
};

}  // namespace pelmora
