// What a finished stage is worth.
#include <fmt/format.h>

#include "BattleFixture.h"
#include "battle/results/LayerChallengeResults.h"
#include "config/tables/ItemConfig.h"
#include "db/records/DBAchievement.h"
#include "db/records/DBPoint.h"
#include "db/records/DBRole.h"
#include "db/records/DBUser.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "shell/GameManager.h"

namespace pelmora::test {
namespace {

// Stages are gathered as text first and handed to the battle in one table. A test therefore calls
// addStage as often as it needs, then play, which decides nothing itself, and then finish, or
// decide and leave when something has to happen in between.
class ResultTest : public BattleTest {
protected:
    ResultTest() {
        // The four bars hold percentages that show up in the payouts below: the stage's 200 gold
        // at 150 gives 300, and its 99 experience at 125 gives 123.75, cut to 123.
        addRecords("Vip", R"(<VipLv><level lv="0" exp="0" bonusCheckpoint="0|0|150|125|"/></VipLv>)");
        addRecords("Level", R"(<Level lv="2" exp="100"/><Level lv="3" exp="9999"/>)");
    }
    void addStage(int chapter, std::string_view conditions) {
        stages_ += fmt::format(R"(<Chapter chapter="{}"><Stage ID="1" checkpoint="1" exp="99" gold="200"
                                      firstItem="1:100" conditionId="{}"/></Chapter>)",
                               chapter, conditions);
    }
    void play(int chapter) {
        // The whole table is written again with all chapters added so far, under difficulty 2,
        // which is why every lookup in this test starts with a 2.
        addRecords("Copy", R"(<CopyLevel level="2">)" + stages_ + "</CopyLevel>");
        start(2, chapter, 1);
    }
    void decide(bool won) const { won ? battle->successBattle() : battle->faildBattle(); }
    // As closing the game does, before the result screen comes up.
    void leave() {
        // The scene is taken off the stage before the last reference held here is let go.
        engine::stage().runScene(nullptr);
        battle = nullptr;
    }
    void finish(bool won) {
        decide(won);
        leave();
    }
    static int expOf(int heroId) { return DBRole::totalExpOf(DBRole::sharedInstance()->getRowDataByID(heroId)); }

private:
    std::string stages_;
};

TEST_F(ResultTest, EachConditionKeepsOrLosesItsStar) {
    // Rows with the same conditions differ in one input, to show on which side of a limit a star
    // is lost: at 90 seconds all three time conditions hold, at 90.1 one is gone, at 151 none is
    // left.
    const struct {
        const char* conditions;
        float seconds;
        int wounds;
        bool revived;
        int stars;
    } cases[] = {{"2,3,4", 90, 0, false, 3},   {"2,3,4", 90.1f, 0, false, 2}, {"2,3,4", 151, 0, false, 0},
                 {"7,8,9", 0, 300, false, 2},  {"7,8,9", 0, 501, false, 0},   {"6,9,1", 0, 1000, true, 2},
                 {"10,11,12", 0, 0, false, 2}, {"13,14,6", 0, 0, false, 1}};
    int chapter = 0;
    // Each case has a chapter to itself, so the stars saved by one cannot be read back for
    // another. The count starts over before the second loop, which must visit the chapters in the
    // same order.
    for (const auto& one : cases) addStage(++chapter, one.conditions);
    chapter = 0;
    for (const auto& [conditions, seconds, wounds, revived, stars] : cases) {
        play(++chapter);
        // The clock is set by hand and no frame is stepped before the verdict, so the limit is
        // tested at exactly this value.
        battle->battleProgress->battleTime = seconds;
        hero().addHP(-wounds);
        if (revived) battle->hpZeroReborn();
        finish(true);
        EXPECT_EQ(DBPoint::sharedInstance()->getPointStar(2, chapter, 1), stars) << "case " << chapter;
    }
}

// What is picked up while the result screen is awaited counts too, for a win, and a kill meanwhile always does.
TEST_F(ResultTest, AWinIsPaidInFullAsItIsDecidedAndOnlyOnceAndALossOnlyCountsKills) {
    addStage(1, "1,1,1");
    // Gold adds up from 7 picked up before the verdict, 5 after it, 300 for the stage and 100 for
    // its first item. The 100 is missing in the third round because the second has already won the
    // stage.
    const struct {
        bool won;
        bool screenSeen;  // to the end of its rolls
        int gold, exp;
    } rounds[] = {{false, true, 0, 0}, {true, false, 7 + 100 + 300 + 5, 123}, {true, true, 7 + 300 + 5, 123}};
    for (const auto& [won, screenSeen, gold, exp] : rounds) {
        SCOPED_TRACE(fmt::format("won {}, screen seen {}", won, screenSeen));
        play(1);
        const DBAchievement& counters = *DBAchievement::sharedInstance();
        const auto totals = [&] {
            return glm::ivec4(DBUser::sharedInstance()->getGold(), counters.getGoldNum(), expOf(1),
                              counters.getKillMonsterNum());
        };
        // Taken after the battle has started and before anything is earned, so the difference
        // covers this round alone.
        const glm::ivec4 before = totals();
        battle->battleProgress->setDropItems(1, 7);
        battle->killNum = 4;
        decide(won);
        // From here on the fight is decided. The drop and the kill below arrive late, and the kill
        // is the 1 in the expected 4 + 1.
        battle->creatDrop(ItemConfig::sharedInstance()->getItemConfig(1), 5, {hero().position().x, 150}, false);
        stepUntil([&] { return battle->dropVec.empty(); });
        spawn(kGrunt, hero().position().x + 300)->addHP(-100);
        stepUntil([&] { return battle->monsterVec.empty(); });
        // The round that skips the screen is paid like the one that sees it, so neither may
        // payment wait for the screen nor the screen pay again.
        if (screenSeen) {
            battle->showRealResult(won);
            step(200);
        }
        leave();
        EXPECT_EQ(totals() - before, glm::ivec4(gold, gold, exp, 4 + 1));
        EXPECT_EQ(DBPoint::sharedInstance()->isFirstIn(2, 1, 1), !won);
    }
    EXPECT_EQ(expOf(2), 0) << "a locked hero earns nothing";
}

TEST_F(ResultTest, TheNextStageOfAHarderDifficultyWaitsForTheEasierChapter) {
    addRecords("Copy", R"(<CopyLevel level="2"><Chapter chapter="1"><Stage ID="8" checkpoint="1"/></Chapter>
                            <Chapter chapter="2"><Stage ID="1" checkpoint="1"/></Chapter></CopyLevel>)");
    openSave();
    CopyCheckPoint_t easier;
    easier.level = 1;
    easier.chapter = 2;
    // The loop stops one short, leaving the last stage of the easier chapter without stars. It
    // also leaves easier.ID on that stage, which the second half of the test relies on.
    for (easier.ID = 1; easier.ID < kStagesPerChapter; ++easier.ID) DBPoint::sharedInstance()->setPointStar(&easier, 3);

    start(2, 1, 8);
    decide(true);
    battle->showRealResult(true);
    auto& next = battle->need<engine::Button>("nextBtn");
    EXPECT_EQ(next.title().text(), "PointChapter") << "the map keeps chapter 2 shut";
    // The result panel is looked up among the battle's children and its handler called directly,
    // as if a touch on the button had just ended.
    for (const auto& child : battle->children()) {
        if (auto* panel = dynamic_cast<LayerChallengeResults*>(child.get()))
            panel->buttonClick(next, engine::TouchEvent::Ended);
    }
    EXPECT_EQ(battle->timesLeft, 1);
    EXPECT_EQ(GameManager::sharedInstance()->pendingPanel, "101,22") << "the map opens on that chapter";
    engine::stage().runScene(nullptr);

    // With the one remaining stage done, the same win offers the next stage instead of the map.
    DBPoint::sharedInstance()->setPointStar(&easier, 3);
    start(2, 1, 8);
    decide(true);
    battle->showRealResult(true);
    EXPECT_EQ(battle->need<engine::Button>("nextBtn").title().text(), "PointNext");
}

}  // namespace
}  // namespace pelmora::test
