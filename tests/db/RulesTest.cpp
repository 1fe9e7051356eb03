// The tables whose rules read the player: achievements, locks, gift bags and the guide to missing items.
#include "SaveFixture.h"
#include "config/tables/AchievementConfig.h"
#include "config/tables/GiftbagConfig.h"
#include "config/tables/GoToConfig.h"
#include "config/tables/OpenConfig.h"

namespace pelmora::test {
namespace {

using testing::ElementsAre;
using testing::Pair;
using enum AchievementState;

class Rules : public SaveFixture {
protected:
    static AchievementConfig& achievements() { return *AchievementConfig::getInstance(); }
    static AchievementDec_t& achievement(int group, int index = 0) {
        // Starts the game if it is not running, so that the achievements are looked up against a
        // loaded save. This also makes the helper usable straight after a quit.
        save();
        // An index past the end of the group throws here and does not return a stray entry.
        return achievements().getAchievement(group)->entries.at(index);
    }
    static const GiftbagConfig& giftbags() { return *GiftbagConfig::getInstance(); }
};

TEST_F(Rules, AnEventReachesOnlyTheAchievementItMeets) {
    // Each miss is close to its goal: another stage with a better result, another counter with the
    // same number, or a value one step short. The progress is what the entry shows after the miss,
    // and is empty for goals that show none. A hit may exceed the goal, as 11 kills do for 10.
    const struct {
        std::string trigger, goal, miss, progress, hit;
    } cases[] = {
        {"inBattle", "point,1,2,3", "point,1,2,4", "(0/1)", "point,1,2,3"},
        {"inBattle", "pointTs,0,1,4,50", "pointTs,0,1,5,99", "", "pointTs,0,1,4,50"},
        {"inBattle", "killMonsterNum,10", "killMonsterBossNum,10", "", "killMonsterNum,11"},
        {"inShop", "shop,3", "1", "(1/3)", "3"},
        {"role", "role,5", "role,4", "(4/5)", "role,5"},
        {"vip", "2", "1", "(1/2)", "2"},
    };
    int id = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.goal);
        // The save lives on through all the cases, so each one gets a fresh id; otherwise an
        // achievement reached in one case would already be reached in the next.
        setTable("AchievementConfig", "<Achieve id='9'><ach id='" + std::to_string(++id) + "' execute='" +
                                          each.trigger + "' parame='" + each.goal + "'/></Achieve>");
        const AchievementDec_t& entry = achievement(9);
        achievements().execute(9, each.trigger, parame_t(each.miss));
        // The miss must leave the entry open, or the hit that follows would prove nothing.
        EXPECT_EQ(entry.state, Open);
        EXPECT_EQ(entry.percent, each.progress);
        achievements().execute(9, each.trigger, parame_t(each.hit));
        EXPECT_EQ(entry.percent, "Done");
        quit();
        // Fetched again after the restart, which shows that the state was saved as well as changed
        // in memory.
        EXPECT_EQ(achievement(9).state, Reached);
        quit();
    }
}

TEST_F(Rules, AStartFindsWhatIsReachedAlreadyButReopensNothingClaimed) {
    // Seven stages with three stars each make the 21 stars that group 4 asks for. The table is set
    // only after these wins, so no event reaches its entries and the start has to work from the
    // records.
    for (int point = 1; point <= 7; ++point) win(2, 3, point, 3);
    counters().addKillMonsterNum(10);
    quit();
    // Checking the play time creates the records, whose events so arrive before the later groups have been read.
    setTable("AchievementConfig", R"(
        <Achieve id="1"><ach id="1" execute="inGame" parame="time,5"/></Achieve>
        <Achieve id="2"><ach id="1" execute="role" parame="role,1"/></Achieve>
        <Achieve id="3"><ach id="1" execute="vip" parame="0"/></Achieve>
        <Achieve id="4"><ach id="1" execute="inBattle" parame="pointZj,2,3,xin,21"/>
                        <ach id="2" execute="inBattle" parame="pointZj,2,3"/></Achieve>
        <Achieve id="6"><ach id="1" execute="inBattle" parame="killMonsterNum,10"/></Achieve>)");

    // The same chapter without a number of stars to reach stays open, although all seven stages
    // were won.
    EXPECT_EQ(achievement(4, 1).state, Open);
    for (const int group : {2, 3, 4, 6}) {
        EXPECT_EQ(achievement(group).state, Reached) << group;
        // Once claimed and saved, the goals are still met at the next start, and that must not
        // turn them back to Reached.
        achievement(group).state = Claimed;
        achievement(group).save();
    }
    quit();
    for (const int group : {2, 3, 4, 6}) EXPECT_EQ(achievement(group).state, Claimed) << group;
}

TEST_F(Rules, ANewDayReopensOnlyTheDailyAchievements) {
    setTable("AchievementConfig", R"(
        <Achieve id="1"><ach id="1" execute="inPanel" parame="-1,day_qh,2"/></Achieve>
        <Achieve id="7"><ach id="1" execute="inPanel" parame="-1,qh,check,2,1"/></Achieve>)");
    user().setServerTime(noonOf(3, 3));
    // Both achievements need two strengthened items. The one of group 7 is still open at the top
    // of the second pass, so a single item is not enough.
    for (const int item : {kSword, kRing}) {
        EXPECT_EQ(achievement(7).state, Open);
        bag().strengthenUP(bag().creatItem(item, 1, kQueued), 1);
        // Called without arguments, this checks the entries against the player's records and not
        // against one event.
        achievements().execute();
    }
    EXPECT_EQ(achievement(1).state, Reached);

    user().setServerTime(noonOf(3, 4));
    // The new day by itself is not looked at here; this call is what brings the entries up to date
    // before they are read.
    achievements().execute();
    EXPECT_EQ(achievement(1).state, Open);
    EXPECT_EQ(achievement(1).percent, "(0/2)");
    // Both items are still strengthened, so the lasting achievement keeps its state while the
    // daily one counts from zero again.
    EXPECT_EQ(achievement(7).state, Reached);
}

TEST_F(Rules, ALockHoldsUntilItsStagesOrItsVipLevel) {
    // Panel 104 has two rows. The one with the unknown condition must not lock it, so its text
    // never appears and the answer comes from the battle row.
    setTable("OpenConfig", R"(<open if="panel" parame="104,other" desc="Never"/>
        <open if="panel" parame="104,battle,1,2,2" desc="Win more"/><open if="skill" parame="5,vip,1" desc="VIP 1"/>)");
    const OpenConfig& locks = *OpenConfig::getInstance();
    // The lock wants stage 1,2,2. These two wins each differ from it in one number, so it has to
    // hold.
    win(1, 2, 1, 1);
    win(2, 2, 2, 1);
    EXPECT_EQ(locks.testIf("panel", 104, true), "Win more");
    // Asked with false, the lock gives its text as the answer but shows no tip, which is why the
    // list of tips at the end holds just one.
    EXPECT_EQ(locks.testIf("skill", 5, false), "VIP 1");
    // The number 104 is locked as a panel, not as a skill, so the kind has to match too.
    EXPECT_EQ(locks.testIf("skill", 104, true), "");

    win(1, 2, 2, 1);
    // 100 is what the first VIP level costs, and it opens the skill.
    user().addUsedRMB(100);
    EXPECT_EQ(locks.testIf("panel", 104, true), "");
    EXPECT_EQ(locks.testIf("skill", 5, true), "");
    EXPECT_THAT(shell_.tips, ElementsAre("Win more"));
}

TEST_F(Rules, AChainOffersEachBagOnceAndSkipsAnOwnedHero) {
    setTable("GiftbagConfig", R"(
        <Giftbag_sc><bag id="1" next="1"/><bag id="2" hero="2"/><bag id="3"/></Giftbag_sc>
        <Giftbag_point><bag id="0"/></Giftbag_point>)");
    heroes().openRole(hero(2));
    // Bag 2 belongs to a hero who is already open, so the offer after bag 1 is bag 3.
    for (const int expected : {1, 3}) {
        const Giftbag_t* offer = giftbags().sc().getGiftbag();
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->id, expected);
        // Saving marks the bag as dealt with, and the quit that follows makes the next pass rely
        // on the mark in the file.
        offer->save();
        quit();
    }
    // With the chain used up the answer is null, so callers must check it.
    EXPECT_FALSE(giftbags().sc().getGiftbag());

    giftbags().getGiftbag_pointEnd()->save();
    EXPECT_TRUE(giftbags().getGiftbag_pointEnd()) << "a bag of id 0 never runs out";
}

TEST_F(Rules, AnOrderIsPaidInFullOrRefused) {
    // The price is a list of item and count: ten crystals and two ore.
    setTable("GiftbagConfig", R"(<Giftbag_sc><bag id="1" buy="2:10|10:2"/></Giftbag_sc>)");
    std::vector<std::string> answers;
    user().addCrystal(10);
    for (const int crystalsLeft : {10, 0}) {
        // The first pass has one ore of the two and is refused. Crystals stand first in the price,
        // so taking them before checking the ore would leave 0 here and not 10. The second pass
        // has both ore and pays in full.
        bag().addItem(kOre, 1);
        giftbags().buyOrderGiftbag(&giftbags().sc(), [&](const std::string& answer) { answers.push_back(answer); });
        EXPECT_EQ(user().getCrystal(), crystalsLeft);
    }
    // The callback runs after a refusal too, with an empty answer.
    EXPECT_THAT(answers, ElementsAre("", "ok"));
}

TEST_F(Rules, TheGuideOpensAnItemsSourceAndOffersItsBagWhileItMay) {
    setTable("GoToConfig", R"(<GoToLayer itemID="10" layer="141" parame="2" gift="ore"/>)");
    setTable("GiftbagConfig", R"(<Giftbag_list><bag id="1"/><bag id="2" gift="ore"/></Giftbag_list>)");
    const GoToConfig& guide = *GoToConfig::sharedInstance();
    // The herb has no row in the table, so this call opens nothing: four calls leave three panels.
    guide.GotoLayerForItemID(kHerb);
    guide.GotoLayerForItemID(kOre);
    // In this version the panel still opens but no bag is offered.
    shell_.version = kVersionWithoutOffers;
    guide.GotoLayerForItemID(kOre);
    // The version is put back first, so that only the bag already taken can hold back the offer in
    // the last call.
    shell_.version = "1.0";
    user().setGiftbagGet(2);
    guide.GotoLayerForItemID(kOre);

    EXPECT_THAT(shell_.panels, ElementsAre(Pair(141, 2), Pair(141, 2), Pair(141, 2)));
    EXPECT_THAT(shell_.offers, ElementsAre(2));
}

}  // namespace
}  // namespace pelmora::test
