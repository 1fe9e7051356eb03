/*
 * Stores the achievement counters and states in a single row and tells the achievements when a
 * watched counter changes. The adders compute a capped total and pass it to the setter, which
 * stores and reports through setAndReport. Adding 0 therefore changes nothing but has the
 * achievements look at the present value again, which LocalDBManager relies on at startup.
 */
#include "db/records/DBAchievement.h"

#include "config/tables/AchievementConfig.h"
#include "config/values/Arithmetic.h"
#include "db/records/KeyedText.h"

namespace pelmora {

namespace {

void addDefaults(RowData_t& row) {
    for (const char* field : {"type", "steps", "killMonsterNum", "killMonsterBossNum", "getGoldNum", "equipQhNum",
                              "equipJjNum", "day_killMonsterNum", "day_equipQhNum", "day_equipJjNum"}) {
        row.addFieldData_Int(field, 0);
    }
    row.addFieldData_GInt("number", 0);
    row.addFieldData_Str("save", "");
    row.addFieldData_Str("gobattleNum", "");
}

// The underscore keeps pairs apart: 1 and 23 give "1_23", while 12 and 3 give "12_3".
std::string pairKey(int first, int second) {
    return std::to_string(first) + '_' + std::to_string(second);
}

}  // namespace

bool DBAchievement::init() {
    bindRow(kTable, addDefaults);
    return true;
}

void DBAchievement::addGobattleNum(int chapter, int point, int /*ignored*/) {
    setGobattleNum(chapter, point, cappedSum(getGobattleNum(chapter, point), 1));
}

void DBAchievement::setKillMonsterNum(int count) {
    setAndReport("killMonsterNum", count, kCounterAchievements, "inBattle");
}

void DBAchievement::setKillMonsterBossNum(int count) {
    setAndReport("killMonsterBossNum", count, kCounterAchievements, "inBattle");
}

void DBAchievement::setGetGoldNum(int count) {
    setAndReport("getGoldNum", count, kCounterAchievements, "inBattle");
}

void DBAchievement::setDayKillMonsterNum(int count) {
    setAndReport("day_killMonsterNum", count, kDailyAchievements, "inBattle");
}

void DBAchievement::setDayEquipQhNum(int count) {
    setAndReport("day_equipQhNum", count, kDailyAchievements, "inPanel");
}

void DBAchievement::setDayEquipJjNum(int count) {
    setAndReport("day_equipJjNum", count, kDailyAchievements, "inPanel");
}

// Goes through the setters and not straight to the fields, so the daily achievements are run with
// each counter at 0.
void DBAchievement::clearDay() {
    setDayKillMonsterNum(0);
    setDayEquipQhNum(0);
    setDayEquipJjNum(0);
}

int DBAchievement::pairValue(std::string_view field, int first, int second) const {
    return keyedValue(text(field), pairKey(first, second));
}

void DBAchievement::setPairValue(std::string_view field, int first, int second, int value) {
    const std::string before = text(field);
    std::string after = withKeyedValue(before, pairKey(first, second), value);
    // The text is kept with a closing bar. The comparison below comes after this, so setting an
    // unchanged value stores nothing, while a text that lacked its bar is stored once with it.
    if (!after.ends_with('|')) after += '|';
    if (after != before) setText(field, after);
}

int DBAchievement::plus(std::string_view counter, int amount) const {
    return cappedSum(number(counter), amount);
}

void DBAchievement::setAndReport(std::string_view counter, int value, int group, std::string_view trigger) {
    // Stored before the report, so an achievement that reads the counter back finds the new value.
    setNumber(counter, value);
    // The parameters are the counter's name and its new total, not the amount added:
    // "killMonsterNum,12" is cut into part 0, the name, and part 1, the 12.
    AchievementConfig::getInstance()->execute(group, trigger,
                                              parame_t(std::string(counter) + ',' + std::to_string(value)));
}

}  // namespace pelmora
