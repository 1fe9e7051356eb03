/*
 * Turns a decided battle into saved progress: stars, items, experience, gold, kill counters and
 * best scores. A stage, a tower run and a daily run have an entry point each and share the helpers
 * that bank the haul and count the kills. Rewards are first added to the battle's haul and go to
 * the bag together, so whatever adds to the haul has to come before the banking. What is picked up
 * or killed later goes straight to the save through the two late functions.
 */
#include "battle/results/StageOutcome.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "battle/fighters/RoleSprite.h"
#include "battle/hud/BattleProgress.h"
#include "battle/modes/DailyBattle.h"
#include "battle/scenes/BattleSceneBase.h"
#include "config/ItemIds.h"
#include "config/tables/AchievementConfig.h"
#include "config/tables/FloorPointConfig.h"
#include "config/tables/PracticeDayConfig.h"
#include "config/tables/VipConfig.h"
#include "config/values/Arithmetic.h"
#include "db/Bag.h"
#include "db/records/DBAchievement.h"
#include "db/records/DBFloorPoint.h"
#include "db/records/DBPoint.h"
#include "db/records/DBRole.h"
#include "engine/core/Numbers.h"
#include "engine/core/Settings.h"
#include "shell/services/SDKManager.h"

using namespace engine;

namespace pelmora {

namespace {

// These numbers are the ones found in a stage's list of conditions. A number without a name here
// counts as kept.
enum Condition {
    kWithin90Seconds = 2,
    kWithin120Seconds = 3,
    kWithin150Seconds = 4,
    kNobodyFell = 6,
    kHalfHealth = 7,
    kSeventyPercentHealth = 8,
    kNinetyPercentHealth = 9,
    kWithHero1 = 10,
    kWithHero2 = 11,
    kWithHero3 = 12,
    kWithAnotherHero = 13,
    kAlone = 14,
};

bool isKept(int condition, const BattleSceneBase& battle) {
    const float seconds = battle.battleProgress->battleTime;
    // A locked hero never fights, but still counts as having come along.
    const auto allOwnHeroes = [&](auto test) {
        return std::ranges::all_of(battle.roleVec, [&](const auto& hero) { return hero->isLocked() || test(*hero); });
    };
    const auto allHealthy = [&](float share) {
        return allOwnHeroes([share](const RoleSprite& hero) {
            // At a share of one half, a hero with 301 at most needs 151, as 150 is short of 150.5.
            return static_cast<float>(hero.health()) >= share * static_cast<float>(hero.maxHealth());
        });
    };
    const auto anyHeroId = [&](auto test) { return std::ranges::any_of(battle.roleVec, test, &RoleSprite::heroId); };

    switch (condition) {
        case kWithin90Seconds:
            return seconds <= 90;
        case kWithin120Seconds:
            return seconds <= 120;
        case kWithin150Seconds:
            return seconds <= 150;
        case kNobodyFell:
            return allOwnHeroes([](const RoleSprite& hero) { return !hero.hasDied(); });
        case kHalfHealth:
            return allHealthy(0.5f);
        case kSeventyPercentHealth:
            return allHealthy(0.7f);
        case kNinetyPercentHealth:
            return allHealthy(0.9f);
        case kWithHero1:
        case kWithHero2:
        case kWithHero3:
            // Conditions 10 to 12 stand for hero ids 1 to 3: 11 - 10 + 1 = 2.
            return anyHeroId([&](int id) { return id == condition - kWithHero1 + 1; });
        case kWithAnotherHero:
            return anyHeroId([](int id) { return id < 1 || id > 3; });
        case kAlone:
            return battle.roleVec.size() == 1;
        default:
            return true;
    }
}

void recordClear(const CopyCheckPoint_t& stage, int stars) {
    DBPoint::sharedInstance()->setPointStar(&stage, stars);
    AchievementConfig& achievements = *AchievementConfig::getInstance();
    achievements.execute(kDailyAchievements, "inBattle",
                         parame_t(fmt::format("point,{},{},{}", stage.level, stage.chapter, stage.ID)));
    // The counter is raised before the chapter achievements run, so that this clear is included.
    DBAchievement::sharedInstance()->addGobattleNum(stage.level, stage.chapter, 1);
    achievements.execute(kChapterAchievements, "inBattle",
                         parame_t(fmt::format("pointZj,{},{}", stage.level, stage.chapter)));
}

// The result screen announces them when it comes up.
void bankSpoils(BattleSceneBase& battle) {
    addItemsToBag(battle.battleProgress->dropItems, false);
    battle.spoilsBanked = true;
    SDKManager::getInstance()->missionCompleted(battle.missionName());
}

void countKills(BattleSceneBase& battle, bool keptGold) {
    // From here on the battle reports a removed fighter through settleLateKill, because the totals
    // below are read just once.
    battle.killsCounted = true;
    DBAchievement& counters = *DBAchievement::sharedInstance();
    counters.addKillMonsterNum(battle.killNum);
    counters.addDayKillMonsterNum(battle.killNum);
    counters.addKillMonsterBossNum(battle.bossKillNum);
    counters.addGetGoldNum(keptGold ? countOf(battle.battleProgress->dropItems, kGoldItem) : 0);
}

void settleRun(BattleSceneBase& battle) {
    bankSpoils(battle);
    countKills(battle, true);
}

void addScoreReward(BattleSceneBase& battle, const PracticeDay_t& day, int score) {
    // The first three drops are paid, each times its own factor: a count of 50 at factor 3 gives
    // 150. Later drops are left out, and factors without a drop go unused.
    std::array factors{0, 1, 1};
    factors[0] = day.getScoreReward(score, factors[1], factors[2]);
    auto entry = day.drop.begin();
    for (auto factor = factors.begin(); factor != factors.end() && entry != day.drop.end(); ++factor, ++entry) {
        battle.battleProgress->addReward(entry->first, cappedProduct(entry->second.count.getInt(), *factor));
    }
}

void payWin(BattleSceneBase& battle, StageOutcome& outcome) {
    const CopyCheckPoint_t& stage = *battle.copyCheckPoint;
    for (std::size_t star = 0; star < outcome.starsKept.size(); ++star) {
        // A stage with two conditions gives the third star for the win alone.
        outcome.starsKept[star] = star >= stage.conditionId.size() || isKept(stage.conditionId[star], battle);
    }
    // Asked before recordClear, which writes the stage's stars and so would turn a first clear
    // into a repeat.
    const bool isFirstClear = DBPoint::sharedInstance()->isFirstIn(stage.level, stage.chapter, stage.ID);
    recordClear(stage, static_cast<int>(std::ranges::count(outcome.starsKept, true)));

    BattleProgress& haul = *battle.battleProgress;
    if (isFirstClear) {
        for (const auto& [id, entry] : stage.firstItem) haul.addReward(id, entry.count.getInt());
    }
    const VipConfig& vip = *VipConfig::getInstance();
    outcome.exp = withBonus(stage.exp.getInt(), vip.getBonusExpPercent());
    outcome.gold = withBonus(stage.gold.getInt(), vip.getBonusGoldPercent());
    if (outcome.gold > 0) haul.addReward(kGoldItem, outcome.gold);
    bankSpoils(battle);
}

void creditHeroes(const BattleSceneBase& battle, StageOutcome& outcome) {
    DBRole& roles = *DBRole::sharedInstance();
    for (const auto& hero : battle.roleVec) {
        if (hero->isLocked()) continue;
        const Row row = roles.getRowDataByID(hero->heroId());
        // The total is read before addExp changes it, since the result screen starts its bar from
        // there. After a loss the heroes are listed with no gain.
        outcome.heroes.push_back({hero.get(), DBRole::totalExpOf(row)});
        bool levelled = false;
        if (outcome.exp != 0) roles.addExp(row, outcome.exp, levelled);
    }
}

}  // namespace

int withBonus(int amount, int percent) {
    // The percentage is of the whole, not an extra: 100 leaves the amount as it is, and 99 at 150
    // gives 148.5, cut to 148.
    return truncateToInt(static_cast<float>(amount) * (static_cast<float>(percent) / 100));
}

StageOutcome settleStage(BattleSceneBase& battle, bool won) {
    const CopyCheckPoint_t& stage = *battle.copyCheckPoint;
    // Remembers the stage last fought per level, won or lost: chapter 2, stage 3 on level 1 is
    // kept as 231.
    settings().setInt(fmt::format("perSelectPoint_Difficulty_{}", stage.level),
                      stage.chapter * 100 + stage.ID * 10 + stage.level);

    StageOutcome outcome;
    // The order matters: payWin sets the experience that creditHeroes hands out and adds the gold
    // that countKills looks up in the haul.
    if (won) {
        payWin(battle, outcome);
    } else {
        SDKManager::getInstance()->missionFailed(battle.missionName());
    }
    creditHeroes(battle, outcome);
    countKills(battle, won);
    return outcome;
}

void settleTowerRun(BattleSceneBase& battle) {
    DBFloorPoint& tower = *DBFloorPoint::sharedInstance();
    // Read before it is overwritten; a run from floor 5 that falls on floor 8 pays for 5, 6 and 7.
    const int first = tower.getNowFloor();
    // The floor being fought when the heroes fell is not cleared: the next run starts there.
    const int reached = battle.getWaveIndex();
    tower.setNowFloor(reached);
    for (int floor = first; floor < reached; ++floor) {
        const FloorWave_t* record = FloorPointConfig::sharedInstance()->getFloorWave(floor);
        if (!record) continue;
        for (const auto& [itemId, entry] : record->dropItem)
            battle.battleProgress->addReward(itemId, entry.count.getInt());
    }
    settleRun(battle);
}

int settleDailyRun(DailyBattle& battle) {
    const CopyCheckPoint_t& stage = *battle.copyCheckPoint;
    // The old best is taken first because the caller gets it back, even when the new score
    // replaces it. An equal score is not stored again.
    const int best = battle.bestScore();
    const int score = battle.getScore();
    const std::string event = fmt::format("pointTs,{},{},{},{}", stage.level, stage.chapter, stage.ID, score);
    AchievementConfig::getInstance()->execute(kPracticeAchievements, "inBattle", parame_t(event, ","));
    if (score > best) battle.keepBestScore(score);
    if (const PracticeDay_t* day = PracticeDayConfig::getInstance()->getConfigDay(stage.ID))
        addScoreReward(battle, *day, score);
    settleRun(battle);
    return best;
}

void settleLatePickUp(int itemId, int count) {
    // The haul is banked by now, so the item goes straight to the bag, and gold to its counter as
    // well.
    addItemToBag(itemId, count, false);
    if (itemId == kGoldItem) DBAchievement::sharedInstance()->addGetGoldNum(count);
}

void settleLateKill(bool boss) {
    DBAchievement& counters = *DBAchievement::sharedInstance();
    // A boss counts as an ordinary kill as well, as it does in the battle's own totals.
    counters.addKillMonsterNum(1);
    counters.addDayKillMonsterNum(1);
    if (boss) counters.addKillMonsterBossNum(1);
}

}  // namespace pelmora
