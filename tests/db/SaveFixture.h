// A real save file in a sandbox, with the shipped schema and a few small tables. It opens at its first use.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/ShellLink.h"
#include "db/LocalDBManager.h"
#include "db/records/DBAchievement.h"
#include "db/records/DBItem.h"
#include "db/records/DBRole.h"
#include "db/records/DBUser.h"
#include "db/records/DBVip.h"
#include "support/Sandbox.h"

namespace pelmora::test {

inline constexpr int kOre = 10;    // stacks; sells for 7
inline constexpr int kHerb = 11;   // stacks
inline constexpr int kSword = 20;  // hero 1's weapon; sells for 50
inline constexpr int kBow = 21;    // the weapon that hero 2 comes with
inline constexpr int kRing = 22;   // anyone's, for slot 1

// Notes down what the player would have been shown.
struct RecordingShell : ShellLink {
    void showTip(const std::string& text) override { tips.push_back(text); }
    void showRichTip(const std::vector<TipPiece>& pieces, const ItemConfig_t* item) override;
    void openPanel(int panelId, int param) override { panels.emplace_back(panelId, param); }
    void offerGiftbag(const Giftbag_t& bag) override;
    std::optional<std::time_t> serverTime() const override { return now; }
    bool isCourseRunning() const override { return courseRuns; }
    std::string localVersionName() const override { return version; }

    std::vector<std::string> tips;
    std::vector<std::pair<int, int>> panels;
    std::vector<int> offers;
    std::optional<std::time_t> now;
    bool courseRuns = false;
    std::string version = "1.0";
};

class SaveFixture : public testing::Test {
protected:
    SaveFixture();
    ~SaveFixture() override;

    // Ends the game as quitting does. The next use of the save starts it again.
    static void quit() { LocalDBManager::purgeInstance(); }
    // Replaces a table; only while the save is closed.
    void setTable(const std::string& name, const std::string& elements) const;

    static LocalDBManager& save() { return *LocalDBManager::sharedInstance(); }
    static DBUser& user() { return *DBUser::sharedInstance(); }
    static DBItem& bag() { return *DBItem::sharedInstance(); }
    static DBRole& heroes() { return *DBRole::sharedInstance(); }
    static DBVip& vip() { return *DBVip::getInstance(); }
    static DBAchievement& counters() { return *DBAchievement::sharedInstance(); }
    static Row hero(int id) { return heroes().getRowDataByID(id); }
    static void win(int level, int chapter, int point, int stars);

    Sandbox sandbox_;
    RecordingShell shell_;
};

std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);
std::string shippedSchema();
// Unix seconds at noon of that day of 2025, local time.
int noonOf(int month, int day);

}  // namespace pelmora::test
