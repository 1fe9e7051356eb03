/*
 * Keeps the player's VIP claims, daily tries and best results as fields of one row, with lists and
 * per-id counts packed into text. init() has to come first, since it binds the row that the other
 * methods read and write. Each change is stored as it is made. refresh() sets the daily fields
 * back, while refreshVip() only adds what a new level brings.
 */
#include "db/records/DBVip.h"

#include "config/tables/AchievementConfig.h"
#include "config/tables/CopyConfig.h"
#include "config/tables/VipConfig.h"
#include "config/values/Arithmetic.h"
#include "config/values/ToolUtil.h"
#include "db/records/DBUser.h"
#include "db/records/KeyedText.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kNoOnlinetime = -1;

void addDefaults(RowData_t& row) {
    for (const char* field : {"vipget", "topup", "oncebag", "cumulativebag", "onlinetime"})
        row.addFieldData_Str(field, "");
    row.addFieldData_Str("practiceDayGoNum", "1|0|0|");
    row.addFieldData_Int("isenergy", 0);
    for (const char* field : {"yqsScore", "collectScore", "endlessScore", "elitelevelWave"})
        row.addFieldData_GInt(field, 0);
}

void reportBattle(int group, const char* event, std::initializer_list<int> numbers) {
    AchievementConfig::getInstance()->execute(group, "inBattle", parame_t(ToolUtil::FillNumbers(event, numbers)));
}

}  // namespace

bool DBVip::init() {
    bindRow(kTable, addDefaults);
    // keepBest() itself reports nothing; the stored best is handed to the achievements here.
    reportBattle(kPracticeAchievements, "pointTs,%d,%d,%d,%d",
                 {kSpecialLevel, kSpecialChapter, static_cast<int>(SpecialBattle::MoneyTree), getYqsScore().getInt()});
    for (int level = 1; level <= kDifficultyCount; ++level) {
        for (int chapter = 1; chapter <= kChapterCount; ++chapter)
            reportBattle(kChapterAchievements, "pointZj,%d,%d", {level, chapter});
    }
    return true;
}

int DBVip::bagCount(std::string_view field, int id) const {
    return keyedValue(text(field), std::to_string(id));
}

int DBVip::addBagCount(std::string_view field, int id) {
    const int count = cappedSum(bagCount(field, id), 1);
    setText(field, withKeyedValue(text(field), std::to_string(id), count));
    return count;
}

void DBVip::addOnlinetimeUse(int id) {
    if (id == kNoOnlinetime) {
        setText("onlinetime", "");
    } else {
        append({"onlinetime"}, id);
    }
}

int DBVip::getPracticeDayGoNum(int mode) const {
    const auto tries = list({"practiceDayGoNum"});
    // list() drops the empty part after the closing bar, so "1|0|0|" has three entries and mode 4
    // gives 0.
    return mode >= 1 && mode <= std::ssize(tries) ? tries[mode - 1] : 0;
}

void DBVip::setPracticeDayGoNum(int mode, int tries) {
    if (mode < 1) return;
    auto entries = ToolUtil::SplitBarList(text("practiceDayGoNum"));
    // A mode past the end grows the list first: giving mode 4 two tries turns "1|0|0|" into
    // "1|0|0|2|".
    if (std::ssize(entries) < mode) entries.resize(mode);
    entries[mode - 1] = std::to_string(tries);
    std::string joined;
    for (const auto& entry : entries) joined += entry + '|';
    setText("practiceDayGoNum", joined);
}

// Only the difference is added, so tries already used stay used: with 1 left, going from 3 a day
// to 5 gives 1 + 2 = 3. An old total without a level counts as 0, which grants the new level's
// full amounts.
void DBVip::refreshVip(int oldTotal, int newTotal) {
    const Vip_t* before = VipConfig::getInstance()->getVipLvExp(oldTotal);
    const Vip_t* after = VipConfig::getInstance()->getVipLvExp(newTotal);
    if (!after) return;
    for (int mode = 1; mode <= std::ssize(after->bonusPDay); ++mode) {
        const int extra = cappedDifference(after->practiceTries(mode), before ? before->practiceTries(mode) : 0);
        setPracticeDayGoNum(mode, cappedSum(getPracticeDayGoNum(mode), extra));
    }
    DBUser::sharedInstance()->addEnergy(cappedDifference(after->energy, before ? before->energy : 0));
    AchievementConfig::getInstance()->execute(kVipAchievements, "vip", parame_t(std::to_string(after->lv)));
}

// Tries are set, not added, so yesterday's leftovers do not carry over. Without a current level
// nothing changes.
void DBVip::refreshPracticeDayGoNum() {
    const Vip_t* level = VipConfig::getInstance()->getVipCur();
    if (!level) return;
    DBUser::sharedInstance()->addEnergy(level->energy);
    for (int mode = 1; mode <= std::ssize(level->bonusPDay); ++mode)
        setPracticeDayGoNum(mode, level->practiceTries(mode));
}

// Gifts, top-up rewards, cumulative bag counts and best results are left alone, as they outlast
// the day.
void DBVip::refresh() {
    refreshPracticeDayGoNum();
    addOnlinetimeUse(kNoOnlinetime);
    setEnergyUse(false);
    clearOncebagCount();
}

void DBVip::keepBest(std::string_view field, GInt result) {
    // An equal result is not stored either, which spares a write.
    if (result.getInt() <= masked(field)) return;
    row().setFieldValue_GInt(field, result.getSaveString());
    storeRow();
}

}  // namespace pelmora
