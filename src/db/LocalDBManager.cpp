#include "db/LocalDBManager.h"

#include <utility>

#include "config/AllTables.h"
#include "config/DataFile.h"
#include "config/ShellLink.h"
#include "config/tables/AchievementConfig.h"
#include "config/tables/LanguageConfig.h"
#include "db/records/DBAchievement.h"
#include "db/records/DBFloorPoint.h"
#include "db/records/DBItem.h"
#include "db/records/DBPet.h"
#include "db/records/DBPoint.h"
#include "db/records/DBRole.h"
#include "db/records/DBUser.h"
#include "db/records/DBVip.h"
#include "db/storage/DataUtil.h"
#include "db/storage/SqlText.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace pelmora {
using namespace engine;

namespace {

// How often the game looks whether its save is still in its place: once a second.
constexpr int kStepsBetweenLooks = 40;

using Records = SingletonList<DBUser, DBRole, DBItem, DBPoint, DBVip, DBAchievement, DBPet, DBFloorPoint>;

bool declaresEveryRecord(const LocalDBConfig& schema) {
    for (const char* table : {DBUser::kTable, DBRole::kTable, DBItem::kTable, DBPoint::kTable, DBVip::kTable,
                              DBAchievement::kTable, DBPet::kTable, DBFloorPoint::kTable}) {
        if (!schema.tables().contains(table)) return false;
    }
    return true;
}

void upgradeSave(const LocalDBConfig& schema) {
    DataUtil::inTransaction([&] {
        for (const auto& [name, table] : schema.tables()) {
            if (DataUtil::createTable(sql::createTable(table), name)) DataUtil::insertData(sql::insertMarker(name));
        }
        return true;
    });
    for (const auto& [name, table] : schema.tables()) DataUtil::checkTable(table);
}

// Progress texts are not saved, and a new version of the game may bring achievements that are reached already.
void reviewAchievements() {
    AchievementConfig::getInstance()->execute();
    auto& counters = *DBAchievement::sharedInstance();
    counters.addKillMonsterNum(0);
    counters.addKillMonsterBossNum(0);
    counters.addGetGoldNum(0);
    counters.addDayKillMonsterNum(0);
}

std::string saveFailure() {
    return "The save " + DataUtil::savePath() + " cannot be read (" + DataUtil::lastError() +
           ") and was left as it is.";
}

bool isStored(const Row& row) {
    return row && row->id() != 0 && !row->isDeleted();
}

}  // namespace

void LocalDBManager::purgeInstance() {
    // The worker goes first: it may still be loading tables.
    Singleton<LocalDBManager>::release();
    Records::release();
    LocalDBConfig::purgeInstance();
    releaseAllTables();
}

LocalDBManager::~LocalDBManager() {
    // The worker would try what waits once more, but only this thread can make a vanished save again.
    if (worker_.joinable()) writeAll();
    queue_.close();
    if (worker_.joinable()) worker_.join();
    DataUtil::closeDB();
}

bool LocalDBManager::init() {
    startupError_ = loadSave();
    if (!startupError_.empty()) {
        tables_.clear();
        return false;
    }
    reviewAchievements();
    Records::create();
    worker_ = std::thread([this] { loadDB(); });
    return true;
}

std::string LocalDBManager::loadSave() {
    const LocalDBConfig& schema = *LocalDBConfig::sharedInstance();
    if (!declaresEveryRecord(schema))
        return "The schema " + files::fullPath(kSchemaFile) + " is missing, unreadable or incomplete.";
    // A new save is made whole before it takes the place, so a folder that refuses it is left with no file that a
    // later start would take for a damaged save.
    if (DataUtil::saveIsMissing() && !DataUtil::makeSave(sql::wholeSave(schema, {}))) {
        std::string folder = files::writablePath("");
        if (folder.ends_with('/')) folder.pop_back();
        return "A new save cannot be made in the folder " + folder + " (" + DataUtil::lastCause() + ").";
    }
    if (!DataUtil::openDB()) return saveFailure();
    upgradeSave(schema);
    return DataUtil::getAllData(tables_, schema) ? std::string() : saveFailure();
}

void LocalDBManager::loadDB() {
    loadStartupTables();
    loaded_.store(true, std::memory_order_release);
    // Refused writes are tried again until they land, or the game ends; then once more.
    while (queue_.waitForWork()) {
        if (!queue_.updateSqlVec() && queue_.isClosed()) break;
    }
}

void LocalDBManager::endStep() {
    queue_.endStep();
    if (++stepsSinceLook_ >= kStepsBetweenLooks || queue_.wantsWholeSave()) lookForSave();
    // While the file refuses writes, the worker's pace of retries serves the urgent ones too.
    if (std::exchange(writeNow_, false) && !queue_.isFailing()) queue_.updateSqlVec();
    tellWhetherSaving();
}

bool LocalDBManager::flush() {
    const bool written = writeAll();
    tellWhetherSaving();
    return written;
}

bool LocalDBManager::writeAll() {
    queue_.endStep();
    lookForSave();
    writeNow_ = false;
    if (queue_.updateSqlVec()) return true;
    // The try may have found the file gone only now.
    if (!queue_.wantsWholeSave()) return false;
    lookForSave();
    return queue_.updateSqlVec();
}

void LocalDBManager::lookForSave() {
    stepsSinceLook_ = 0;
    if (queue_.isRemaking() || (!queue_.wantsWholeSave() && DataUtil::saveIsInPlace())) return;
    logInfo("The save %s is gone; it is made again from what the game holds.", DataUtil::savePath().c_str());
    queue_.remakeSave(sql::wholeSave(*LocalDBConfig::sharedInstance(), tables_));
}

void LocalDBManager::tellWhetherSaving() {
    const bool failing = queue_.isFailing();
    if (failing && !toldFailing_)
        shellLink().showTip(word(queue_.isRemaking() ? "tips_save_gone" : "tips_cannot_save"));
    toldFailing_ = failing;
    if (const int remade = queue_.timesRemade(); remade != toldRemade_ && !failing) {
        toldRemade_ = remade;
        shellLink().showTip(word("tips_save_made_again"));
    }
}

TableData_t* LocalDBManager::getTableData_name(std::string_view name) {
    if (TableData_t* table = findRecord(tables_, name)) return table;
    const std::string missing(name);
    logError("no table in date :%s", missing.c_str());
    if (!LocalDBConfig::sharedInstance()->tables().contains(name))
        logError("no table in dateBase :%s", missing.c_str());
    return nullptr;
}

void LocalDBManager::InertDB(std::string_view table, Row row, bool queued) {
    TableData_t* data = getTableData_name(table);
    if (!data || !row || row->id() != 0) return;
    data->addNew(row);
    request({data->name(), row->id(), kSqlite3Type::Insert, sql::insertRow(data->name(), *row)}, queued);
}

void LocalDBManager::UpdateDB(std::string_view table, const Row& row, bool queued) {
    const TableData_t* data = getTableData_name(table);
    if (!data || !isStored(row)) return;
    request({data->name(), row->id(), kSqlite3Type::Update, sql::updateRow(data->name(), *row)}, queued);
}

void LocalDBManager::DeleteDB(std::string_view table, Row row, bool queued) {
    TableData_t* data = getTableData_name(table);
    if (!data || !isStored(row)) return;
    data->remove(row);
    request({data->name(), row->id(), kSqlite3Type::Delete, sql::deleteRow(data->name(), *row)}, queued);
}

void LocalDBManager::DeleteAllDB(std::string_view table, bool queued) {
    TableData_t* data = getTableData_name(table);
    if (!data) return;
    data->removeAll();
    request({data->name(), 0, kSqlite3Type::DeleteAll, sql::deleteAllRows(data->name())}, queued);
}

void LocalDBManager::request(Sql_Sqlite_t statement, bool queued) {
    queue_.add(std::move(statement));
    if (!queued || shellLink().isCourseRunning()) writeNow_ = true;
}

}  // namespace pelmora
