// Heroes, stages, the tower, VIP perks and the turn of the day.
#include "SaveFixture.h"
#include "config/tables/VipConfig.h"
#include "db/records/DBFloorPoint.h"
#include "db/records/DBPoint.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Settings.h"

namespace pelmora::test {
namespace {

using testing::ElementsAre;

using Progress = SaveFixture;

// The second pass runs after a quit, so it sees the save as read back; anything granted at every
// start would show there as a larger number.
TEST_F(Progress, StartsWithOneHeroAndGainsNothingFromARestart) {
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(user().getEnergy(), 2);
        EXPECT_EQ(vip().getPracticeDayGoNum(1), 1);
        // Locked heroes have rows too, so a row alone does not mean that its hero can be played.
        // Only isOpen and getRoleVecID tell them apart.
        EXPECT_EQ(heroes().rows().size(), 3u);
        EXPECT_TRUE(DBRole::isOpen(hero(1)));
        EXPECT_FALSE(DBRole::isOpen(hero(2)));
        EXPECT_THAT(heroes().getRoleVecID(), ElementsAre(1));
        quit();
    }
}

TEST_F(Progress, AnUnlockedHeroComesArmedAndCanLeadTheTeam) {
    // Hero 3 is never passed to openRole, only to goRole, and is still expected in the list of ids
    // below.
    heroes().openRole(hero(2));
    heroes().goRole(hero(2), 1);
    heroes().goRole(hero(3), 1);
    // Skills 1 and 11 share a digit, so a lookup by part of the text would mix them up. Skill 2 is
    // left out of the list and must read as level 1.
    heroes().setSkillsLV(hero(2), {{1, GInt(4)}, {11, GInt(9)}});
    quit();

    ASSERT_TRUE(heroes().getPartsConfig(2));
    EXPECT_EQ(heroes().getPartsConfig(2)->ID, kBow);
    EXPECT_EQ(heroes().skillLevel(hero(2), 1), 4);
    EXPECT_EQ(heroes().skillLevel(hero(2), 2), 1);
    // The hero named by the setting comes first and the rest follow in order of id, which gives 3,
    // 1, 2.
    engine::settings().setInt(kFirstRoleSetting, 3);
    EXPECT_THAT(heroes().getRoleVecID(), ElementsAre(3, 1, 2));
    // Put back so that the choice of hero 3 does not reach whatever reads this setting next.
    engine::settings().setInt(kFirstRoleSetting, kFirstHero);
}

TEST_F(Progress, ExperienceTurnsIntoLevelsUpToAFullBar) {
    // The steps build on each other. Level 1 takes 100 points, so 99 and then 1 reach level 2 with
    // an empty bar; level 2 takes 150, so 75 is half of it. Level 3 is the last, where the bar
    // reads 100 and even 9999 more changes nothing.
    const struct {
        int gain, level, percent;
        bool levelled;
    } steps[] = {{99, 1, 99, false}, {1, 2, 0, true}, {75, 2, 50, false}, {75, 3, 100, true}, {9999, 3, 100, false}};
    for (const auto& step : steps) {
        // Starts as the opposite of what is expected, so that addExp has to write the flag in both
        // cases.
        bool levelled = !step.levelled;
        const RoleLevel_t now = heroes().addExp(hero(1), step.gain, levelled);
        EXPECT_EQ(std::tuple(now.level.getInt(), now.percent, levelled),
                  std::tuple(step.level, step.percent, step.levelled));
    }
}

TEST_F(Progress, KeepsTheBestOfEveryResult) {
    setTable("FloorPointConfig", R"(<FloorWave index="1"/><FloorWave index="2"/><FloorWave index="3"/>)");
    // The best result comes in the middle, so keeping either the first or the last one would fail.
    for (const int result : {1, 2, 1}) {
        win(1, 2, 3, result);
        vip().setYqsScore(GInt(result));
        DBFloorPoint::sharedInstance()->setNowFloor(result);
    }
    quit();

    const DBPoint& campaign = *DBPoint::sharedInstance();
    EXPECT_EQ(campaign.getPointStar(1, 2, 3), 2);
    // Three wins of one stage count as a single cleared stage.
    EXPECT_EQ(campaign.getClearedCount(1, 2), 1);
    // Differs from the stage that was won in the first number alone, and so is still untouched.
    EXPECT_TRUE(campaign.isFirstIn(2, 2, 3));
    EXPECT_EQ(vip().getYqsScore().getInt(), 2);
    DBFloorPoint& tower = *DBFloorPoint::sharedInstance();
    // The current floor follows the last call, 1, while the highest keeps the best, 2.
    EXPECT_EQ(tower.getNowFloor(), 1);
    EXPECT_EQ(tower.getMaxFloor(), 2);
    // The table has three floors, so a current floor of 4 raises the highest to 3 and no further.
    tower.setNowFloor(4);
    EXPECT_EQ(tower.getMaxFloor(), 3);
}

TEST_F(Progress, ListsMatchWholeNumbersOnly) {
    vip().setVipSave(10);
    // 7 occurs inside both 17 and 71, and 1 occurs inside them without ever being added. Only
    // whole entries may count, which gives 2 for 7, 1 for 17 and 0 for 1.
    for (const int id : {17, 7, 7, 71}) vip().addOncebagCount(id);
    // The pairs 11,1 and 1,11 have the same digits in a row, so they stay apart only if the two
    // numbers are kept apart.
    counters().setGobattleNum(11, 1, 5);
    counters().setGobattleNum(1, 11, 99);
    // Going from 99 to 100 makes the stored number a digit longer, which must not disturb its
    // neighbours.
    counters().addGobattleNum(1, 11);
    // This pair has no entry yet, so adding starts from zero.
    counters().addGobattleNum(1, 1);
    vip().setPracticeDayGoNum(6, 2);
    quit();

    EXPECT_TRUE(vip().isVipGet(10));
    EXPECT_FALSE(vip().isVipGet(1));
    EXPECT_FALSE(vip().isVipGet(0));
    EXPECT_EQ(vip().getOncebagCount(7), 2);
    EXPECT_EQ(vip().getOncebagCount(17), 1);
    EXPECT_EQ(vip().getOncebagCount(1), 0);
    EXPECT_EQ(counters().getGobattleNum(1, 1), 1);
    EXPECT_EQ(counters().getGobattleNum(1, 11), 100);
    EXPECT_EQ(counters().getGobattleNum(11, 1), 5);
    EXPECT_EQ(vip().getPracticeDayGoNum(5), 0);
    EXPECT_EQ(vip().getPracticeDayGoNum(6), 2);
}

TEST_F(Progress, ANewVipLevelGrantsOnlyTheDifference) {
    // The first server time brings the daily 10 energy. Taking it before any payment keeps it out
    // of what the VIP level adds later.
    user().setServerTime(noonOf(3, 3));
    // Set to 0 after the day's grant, so that the 1 read at the end can only come from the new
    // level.
    vip().setPracticeDayGoNum(1, 0);
    user().addUsedRMB(99);
    EXPECT_EQ(user().getEnergy(), 2 + 10);
    EXPECT_FALSE(VipConfig::getInstance()->isOpenAuto());

    // The total goes from 99 to 100 and reaches the first VIP level. Energy rises by 5, from 12 to
    // 17, and not by a whole new grant.
    user().addUsedRMB(1);
    quit();
    EXPECT_EQ(user().getEnergy(), 2 + 15);
    EXPECT_EQ(vip().getPracticeDayGoNum(1), 1);
    EXPECT_EQ(vip().getPracticeDayGoNum(4), 4);
    // The later payment of 1 does not replace the 99.
    EXPECT_EQ(user().getUsedRMBOnce(), 99);
    EXPECT_TRUE(VipConfig::getInstance()->isOpenAuto());
    EXPECT_EQ(VipConfig::getInstance()->getBonusGoldPercent(), 150);
}

TEST_F(Progress, TheServerTimeTurnsTheDayAndTheMonth) {
    // All rows run on one save, so each is judged against the times before it. A clock set back
    // turns nothing, and neither does its return to 4 March, so the earlier date was not taken as
    // the latest one. From 4 March to 4 April the month turns but not the day, as the day number
    // stays the same.
    const struct {
        const char* when;
        int time;
        bool newDay, newMonth;
    } steps[] = {
        {"no time", 0, false, false},
        {"the first time", noonOf(3, 3), true, true},
        {"an hour on", noonOf(3, 3) + 3600, false, false},
        {"the next day", noonOf(3, 4), true, false},
        {"a clock set back", noonOf(2, 1), false, false},
        {"and set right again", noonOf(3, 4), false, false},
        {"the same day of the next month", noonOf(4, 4), false, true},
        {"the first of a month", noonOf(5, 1), true, true},
        {"the same day a year on", noonOf(5, 1) + 365 * 24 * 3600, false, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.when);
        // Every counter is given a used value first, so that a reset and the lack of one look
        // different afterwards.
        vip().setPracticeDayGoNum(1, 0);
        vip().setEnergyUse(true);
        vip().addOncebagCount(1);
        vip().addOnlinetimeUse(1);
        counters().addDayKillMonsterNum(1);
        DBFloorPoint::sharedInstance()->setReset(0);
        user().addSigninDay(1);
        // Energy adds up from step to step, so only the gain of this step is compared.
        const int energy = user().getEnergy();
        user().setServerTime(step.time);
        quit();

        EXPECT_EQ(user().getEnergy() - energy, step.newDay ? 10 : 0);
        EXPECT_EQ(vip().getPracticeDayGoNum(1), step.newDay ? 2 : 0);
        EXPECT_EQ(vip().isEnergyUse(), !step.newDay);
        EXPECT_EQ(vip().getOncebagCount(1) == 0, step.newDay);
        EXPECT_EQ(vip().isOnlinetimeUse(1), !step.newDay);
        EXPECT_EQ(counters().getDayKillMonsterNum() == 0, step.newDay);
        EXPECT_EQ(DBFloorPoint::sharedInstance()->getReset() == 1, step.newDay);
        // Sign-in days belong to the month: they outlast a new day and go only when the month
        // turns.
        EXPECT_EQ(user().isSigninDayTo(1), !step.newMonth);
    }
}

TEST_F(Progress, PlayTimeCountsOnceFromTheFirstServerTime) {
    const auto playTwoSeconds = [] {
        // Eighty steps make two seconds only while a step is a fortieth of a second; another step
        // length needs another count here.
        for (int step = 0; step < 80; ++step) engine::scheduler().step(engine::kStepSeconds);
    };
    user();
    playTwoSeconds();
    EXPECT_EQ(user().getRunTime(), 0);
    user().setServerTime(noonOf(3, 3));
    // If every server time started a count of its own, the two seconds played next would be
    // counted twice and read as 4.
    user().setServerTime(noonOf(3, 3) + 1);
    playTwoSeconds();
    EXPECT_EQ(user().getRunTime(), 2);
}

TEST_F(Progress, SignInIsOfferedUntilNothingIsLeftToTake) {
    setTable("SigninConfig", R"(<signinLj><lj day="2"/><lj day="5"/></signinLj>)");
    EXPECT_FALSE(user().isUseCanSignin()) << "no server time";
    // The date alone is enough to offer something: day 2 has not been signed yet.
    shell_.now = noonOf(3, 2);
    EXPECT_TRUE(user().isUseCanSignin()) << "today";
    user().addSigninDay(2);
    // With day 2 signed and current, day 1 is the one that was missed.
    user().setSigninDayCur(2);
    EXPECT_TRUE(user().isUseCanSignin()) << "a missed day";
    // Now two days are signed, which meets the first reward in the table.
    user().addSigninDay(1);
    EXPECT_TRUE(user().isUseCanSignin()) << "the reward for two days";
    // That reward is taken and the next one needs five days, so nothing is left.
    user().addSigninLj(2);
    EXPECT_FALSE(user().isUseCanSignin());
}

}  // namespace
}  // namespace pelmora::test
