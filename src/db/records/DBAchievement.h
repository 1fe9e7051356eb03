// The states of the achievements, and the counters they watch. Setting a counter reports it to them.
#pragma once

#include "db/records/Record.h"

namespace pelmora {

// Plain counters have a number field each, while values kept per pair of numbers share one text
// field, "save" or "gobattleNum". Some setters report to the achievements and some only store, so
// writing a field directly skips the report.
class DBAchievement : public SingleRowRecord {
public:
    // The schema must declare a table of this name, or LocalDBManager refuses to start.
    static constexpr char kTable[] = "achievement";
    static DBAchievement* sharedInstance() { return instance<DBAchievement>(); }
    virtual bool init();

    // The number of an AchievementState.
    int getSaveAchievement(int group, int entry) const { return pairValue("save", group, entry); }
    // Rewrites one entry inside the shared "save" text and leaves reporting out, so storing a
    // state does not set off the achievements again.
    void setSaveAchievement(int group, int entry, int state) { setPairValue("save", group, entry, state); }

    // Battles fought on a stage, whatever the difficulty.
    int getGobattleNum(int chapter, int point) const { return pairValue("gobattleNum", chapter, point); }
    void setGobattleNum(int chapter, int point, int count) { setPairValue("gobattleNum", chapter, point, count); }
    // `ignored` has no effect: the count rises by 1 per call.
    void addGobattleNum(int chapter, int point, int ignored = 0);

    int getKillMonsterNum() const { return number("killMonsterNum"); }
    void setKillMonsterNum(int count);
    // Adds on top of the stored total, so the report carries the total. Battle code can pass any
    // amount, and 0 repeats the report.
    void addKillMonsterNum(int count) { setKillMonsterNum(plus("killMonsterNum", count)); }

    int getKillMonsterBossNum() const { return number("killMonsterBossNum"); }
    void setKillMonsterBossNum(int count);
    void addKillMonsterBossNum(int count) { setKillMonsterBossNum(plus("killMonsterBossNum", count)); }

    // Gold picked up in battle.
    int getGoldNum() const { return number("getGoldNum"); }
    void setGetGoldNum(int count);
    void addGetGoldNum(int count) { setGetGoldNum(plus("getGoldNum", count)); }

    // "Qh" counts strengthenings and "Jj" advances.
    int getEquipQhNum() const { return number("equipQhNum"); }
    // Stores without a report, unlike the daily counter of the same kind. DBItem::strengthenUP
    // raises this one first and the daily one after it, so an achievement run by the daily report
    // already finds the new total here.
    void setEquipQhNum(int count) { setNumber("equipQhNum", count); }
    void addEquipQhNum(int count) { setEquipQhNum(plus("equipQhNum", count)); }

    int getEquipJjNum() const { return number("equipJjNum"); }
    void setEquipJjNum(int count) { setNumber("equipJjNum", count); }
    // Raised by DBItem::advancedUpToItem once per advance, again before its daily counterpart.
    void addEquipJjNum(int count) { setEquipJjNum(plus("equipJjNum", count)); }

    int getDayKillMonsterNum() const { return number("day_killMonsterNum"); }
    void setDayKillMonsterNum(int count);
    void addDayKillMonsterNum(int count) { setDayKillMonsterNum(plus("day_killMonsterNum", count)); }

    int getDayEquipQhNum() const { return number("day_equipQhNum"); }
    void setDayEquipQhNum(int count);
    void addDayEquipQhNum(int count) { setDayEquipQhNum(plus("day_equipQhNum", count)); }

    int getDayEquipJjNum() const { return number("day_equipJjNum"); }
    void setDayEquipJjNum(int count);
    void addDayEquipJjNum(int count) { setDayEquipJjNum(plus("day_equipJjNum", count)); }

    // Sets today's counters to 0.
    void clearDay();

private:
    int pairValue(std::string_view field, int first, int second) const;
    void setPairValue(std::string_view field, int first, int second, int value);
    // Returns the capped sum without storing it. The cap matters because overflow of a signed int
    // is undefined.
    int plus(std::string_view counter, int amount) const;
    void setAndReport(std::string_view counter, int value, int group, std::string_view trigger);
};

}  // namespace pelmora
