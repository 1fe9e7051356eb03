// Matches what the player does against the achievements.
#include <algorithm>
#include <optional>

#include "config/ShellLink.h"
#include "config/tables/AchievementConfig.h"
#include "config/tables/CopyConfig.h"
#include "db/records/DBAchievement.h"
#include "db/records/DBItem.h"
#include "db/records/DBPoint.h"
#include "db/records/DBUser.h"

namespace pelmora {

namespace {

constexpr int kAnyPanel = -1;
constexpr int kSecondsPerMinute = 60;

// `done` may exceed `target`; reaching it or passing it both count.
struct Progress {
    int done;
    int target;
};
// Nothing when the achievement is about something else.
using Verdict = std::optional<Progress>;

Progress doneOrNot(bool done) {
    return {done ? 1 : 0, 1};
}

// "pointZj,level,chapter" asks for every stage of a chapter, and with ",xin,N" for N of its stars.
Progress chapterProgress(const parame_t& goal) {
    // The figures come from the saved campaign, not from the event, so a stage just won must be
    // recorded there before the event is sent.
    const DBPoint& campaign = *DBPoint::sharedInstance();
    const int level = goal.getParameInt(1);
    const int chapter = goal.getParameInt(2);
    if (goal.getParameStr(3) != "xin") return doneOrNot(campaign.getClearedCount(level, chapter) == kStagesPerChapter);
    int stars = 0;
    // With "pointZj,1,3,xin,20" this adds up the stars of every stage in chapter 3 at level 1, to
    // be held against 20.
    for (int point = 1; point <= kStagesPerChapter; ++point) stars += campaign.getPointStar(level, chapter, point);
    return {stars, goal.getParameInt(4)};
}

Progress compareAt(int index, const parame_t& event, const parame_t& goal) {
    return {event.getParameInt(index), goal.getParameInt(index)};
}

// Field 0 names the kind, the next fields say which stage or chapter is meant and must agree, and
// the one after them is the amount. An event "pointNum,1,2,7" against a goal "pointNum,1,2,10"
// gives 7 of 10.
Verdict judgeBattle(const parame_t& event, const parame_t& goal) {
    const auto agreeUpTo = [&](int last) {
        for (int i = 1; i <= last; ++i) {
            if (event.getParameInt(i) != goal.getParameInt(i)) return false;
        }
        return true;
    };
    const std::string kind = event.getParameStr(0);
    if (kind != goal.getParameStr(0)) return std::nullopt;
    // This kind gives a verdict even for another stage, namely 0 of 1. The kinds below give none
    // when the fields disagree, which leaves the progress as it was.
    if (kind == "point") return doneOrNot(agreeUpTo(3));
    if (kind == "pointNum" && agreeUpTo(2)) return compareAt(3, event, goal);
    if (kind == "pointZj" && agreeUpTo(2)) return chapterProgress(goal);
    if (kind == "pointTs" && agreeUpTo(3)) return compareAt(4, event, goal);
    if (kind == "killMonsterNum" || kind == "killMonsterBossNum" || kind == "getGoldNum" ||
        kind == "day_killMonsterNum") {
        return compareAt(1, event, goal);
    }
    return std::nullopt;
}

Verdict judgeEvent(std::string_view trigger, const parame_t& event, const parame_t& goal) {
    // A shop event carries its number in field 0, while the goal keeps its own in field 1.
    if (trigger == "inShop" || trigger == "inShopWqk") return Progress{event.getParameInt(0), goal.getParameInt(1)};
    if (trigger == "inBattle") return judgeBattle(event, goal);
    if (trigger == "role") return compareAt(1, event, goal);
    if (trigger == "vip" || trigger == "topup") return compareAt(0, event, goal);
    return std::nullopt;
}

int piecesStrengthenedTo(int level) {
    return static_cast<int>(std::ranges::count_if(DBItem::sharedInstance()->rows(), [&](const Row& row) {
        const ItemConfig_t* item = DBItem::configOf(row);
        // Rows without an item configuration are passed over, and a piece above the level counts
        // as well.
        return item && item->type == kItemType::Equipment && DBItem::strengthenOf(row) >= level;
    }));
}

// "qh" is strengthening and "jj" advancing.
Verdict judgeEquipment(const parame_t& goal) {
    const DBAchievement& counters = *DBAchievement::sharedInstance();
    const std::string kind = goal.getParameStr(1);
    const int target = goal.getParameInt(2);
    // Must come before the plain "qh" test, which would take the word "check" for its target. A
    // goal "-1,qh,check,3,10" asks for three pieces at level 10 or higher, while "-1,qh,5" asks
    // for a count of 5.
    if (kind == "qh" && goal.getParameStr(2) == "check")
        return Progress{piecesStrengthenedTo(goal.getParameInt(4)), goal.getParameInt(3)};
    if (kind == "qh") return Progress{counters.getEquipQhNum(), target};
    if (kind == "jj") return Progress{counters.getEquipJjNum(), target};
    if (kind == "day_qh") return Progress{counters.getDayEquipQhNum(), target};
    if (kind == "day_jj") return Progress{counters.getDayEquipJjNum(), target};
    return std::nullopt;
}

// Judges the goals that no event reports, from counters and records that can be read at any
// moment.
Verdict judgeStanding(const AchievementDec_t& entry) {
    const parame_t& goal = entry.parame;
    if (entry.execute == "inGame" && goal.getParameStr(0) == "time") {
        // Whole minutes only: 119 seconds count as 1.
        return Progress{DBUser::sharedInstance()->getRunTime() / kSecondsPerMinute, goal.getParameInt(1)};
    }
    if (entry.execute == "inPanel" && goal.getParameInt(0) == kAnyPanel) return judgeEquipment(goal);
    return std::nullopt;
}

// Asks the save too: events arrive during start-up, before the states have been read, and would otherwise make a
// claimed achievement claimable again.
bool isStillOpen(int group, AchievementDec_t& entry) {
    // Relies on the order of the states: whatever comes after Open is closed to further progress.
    // Such a state in memory is believed as it is; only an open one is checked against the save.
    if (entry.state <= AchievementState::Open) {
        entry.state =
            static_cast<AchievementState>(DBAchievement::sharedInstance()->getSaveAchievement(group, entry.id));
    }
    return entry.state <= AchievementState::Open;
}

void record(AchievementDec_t& entry, const Verdict& verdict) {
    if (!verdict) return;
    // Written before the test, so that an achievement reached just now shows its final numbers.
    // Progress short of the target changes only this text; the state is saved once the target is
    // reached.
    entry.setPercent(verdict->done, verdict->target);
    if (verdict->done < verdict->target) return;
    entry.state = AchievementState::Reached;
    entry.save();
}

}  // namespace

void AchievementDec_t::save() const {
    // An entry does not hold its group's id, so the table is asked for it.
    const int group = AchievementConfig::getInstance()->getAchievementId(this);
    DBAchievement::sharedInstance()->setSaveAchievement(group, id, static_cast<int>(state));
}

void AchievementConfig::execute(int group, std::string_view trigger, const parame_t& params) {
    // The entries are changed in place, in the table itself. An unknown group changes nothing, but
    // the red dots are refreshed all the same.
    if (Achievement_t* found = getAchievement(group)) {
        for (AchievementDec_t& entry : found->entries) {
            if (entry.execute == trigger && isStillOpen(group, entry))
                record(entry, judgeEvent(trigger, params, entry.parame));
        }
    }
    shellLink().refreshRedDot();
}

void AchievementConfig::execute() {
    for (auto& [id, group] : groups_) {
        for (AchievementDec_t& entry : group.entries) {
            // Entries that wait for an event get an empty verdict here and stay as they are.
            if (isStillOpen(id, entry)) record(entry, judgeStanding(entry));
        }
    }
}

void AchievementConfig::clearDay() {
    // The counters go first. Clearing one refreshes the red dots, whose check would reach the reopened achievements
    // with yesterday's other counts.
    DBAchievement::sharedInstance()->clearDay();
    if (Achievement_t* daily = getAchievement(kDailyAchievements)) {
        for (AchievementDec_t& entry : daily->entries) {
            // Reopens claimed achievements too. The save below has to follow, because an open
            // state is read again from the save at the next check and the old one would come back.
            entry.state = AchievementState::Open;
            entry.percent.clear();
            entry.save();
        }
    }
    // Once more, now that they listen: this writes the progress texts and puts out yesterday's dot.
    DBAchievement::sharedInstance()->clearDay();
}

}  // namespace pelmora
