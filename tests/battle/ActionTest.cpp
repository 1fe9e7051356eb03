// A fighter's states, combos and skills, and the minds that drive them.
#include <fmt/format.h>

#include "BattleFixture.h"
#include "battle/fighters/MonsterSprite.h"
#include "battle/fighters/PetSprite.h"
#include "db/LocalDBManager.h"

namespace pelmora::test {
namespace {

// Gives the tests below their shared waits and set-up. The battle runs 40 frames a second while
// records and animations count in sixtieths: a 30-frame animation lasts 20 steps, and a runSpeed
// of 4 is 6 points a step.
class ActionTest : public BattleTest {
protected:
    // The states that the hero goes through until it stands again.
    std::vector<KActionType> statesUntilStanding() {
        // Starts with the state at the call. The wait records a change before it tests for
        // standing, so ACTION_STANDY is the last entry.
        std::vector<KActionType> states{hero().action()};
        stepUntil([&] {
            if (hero().action() != states.back()) states.push_back(hero().action());
            return hero().action() == ACTION_STANDY;
        });
        return states;
    }
    void transform() {
        hero().addAngry(10);
        ASSERT_TRUE(hero().skill(9));
        stepUntil([this] { return hero().isTransformed(); });
    }
    // The Pet record must come before openSave(), which writes the tables once, and the row after
    // it. So a test also adds its ActionAI records before calling this.
    void addPet(int follows) {
        addRecords("Pet", R"(<Pet ID="3" personID="2" aiID="3" attrMap="hp:10|atn:7" attrAddMap="atn:1"/>)");
        openSave();
        const auto row = std::make_shared<RowData_t>();
        row->addFieldData_Int("petID", 3);
        row->addFieldData_Int("isGo", 1);
        row->addFieldData_Int("isFollow", follows);
        row->addFieldData_GInt("starLV", 2);
        LocalDBManager::sharedInstance()->InertDB("pet", row, false);
    }
};

// Approaches when farther than 80, else does what `policy` says.
std::string chaserTree(int id, std::string_view policy) {
    // `policy` becomes the attributes of node 3. At exactly 80 the judge already chooses that
    // node.
    return fmt::format(R"(<AI_TREE ID="{}">
        <TREE_NODE nodeID="1" nodeType="JUDGE" judgeType="3" judgeParame="80">
          <AI_JUDGE childId="2"/><AI_JUDGE childId="3"/></TREE_NODE>
        <TREE_NODE nodeID="2" nodeType="POLICY"><AI_POLICY policyResult="2" parame="2"/></TREE_NODE>
        <TREE_NODE nodeID="3" nodeType="POLICY"><AI_POLICY {}/></TREE_NODE></AI_TREE>)",
                       id, policy);
}

TEST_F(ActionTest, AJumpCanBeDoubledButNotTripled) {
    start();
    ASSERT_TRUE(hero().jumpClick());
    // The person's jumpSpeed of 20 times the square root of 60/40.
    EXPECT_FLOAT_EQ(hero().speed.y, 24.494898f);
    step(20);
    EXPECT_TRUE(hero().jumpClick());
    EXPECT_FALSE(hero().jumpClick());
    EXPECT_THAT(statesUntilStanding(),
                testing::ElementsAre(ACTION_JUMP_UP_AGAIN, ACTION_JUMP_FLY_AGAIN, ACTION_JUMP_DOWN, ACTION_STANDY));
}

TEST_F(ActionTest, AThrownFighterBouncesLiesAndGetsUpDeafToOrders) {
    start();
    const auto monster = spawn(kGrunt, 400);
    ASSERT_TRUE(hero().beHit({.beHitSpeed = {3, 30}, .beHitDelayTime = 0.5f, .beHitType = 14}, true, *monster));
    EXPECT_FALSE(hero().jumpClick() || hero().attack() || hero().skill(1));
    hero().setUnitFlipX(true);
    EXPECT_FALSE(hero().facesLeft());

    // The attacker at 400 throws the hero left. This landing is only a bounce, so the hero still
    // has upward speed.
    stepUntil([&] { return hero().onLand && hero().position().x < kHeroStart; });
    EXPECT_GT(hero().speed.y, 10);
    EXPECT_THAT(statesUntilStanding(),
                testing::ElementsAre(ACTION_BEHIT_FLY, ACTION_DOWN, ACTION_GETUP, ACTION_STANDY));
}

TEST_F(ActionTest, EachClickQueuesOneBlowUpToTheLast) {
    start();
    hero().attackClick();
    for (const int number : {1, 2, 3}) {
        ASSERT_TRUE(hero().nowAttack());
        EXPECT_EQ(hero().nowAttack()->ID, number);
        hero().attackClick();
        hero().attackClick();
        // Twenty steps are the 30 frames of one blow, so each pass ends as the next blow begins.
        // The second click of a pair adds nothing, and after the third blow no Attack record is
        // left to follow.
        step(20);
    }
    EXPECT_EQ(hero().action(), ACTION_STANDY);
}

TEST_F(ActionTest, ACheckpointCutsAnAttackThatWasNotClickedAgain) {
    addBodyLayout("body.csb", R"(<Event frame="15" name="needClickAttack"/><Event frame="30" name="needClickAttack"/>)",
                  90);
    start();
    hero().attackClick();
    // Frame 30, the second checkpoint, is step 20. One click carries the attack past the first, at
    // step 10; uncut, its 90 frames would take 60 steps.
    EXPECT_EQ(stepUntil([&] { return hero().action() == ACTION_STANDY; }), 20);
}

TEST_F(ActionTest, AJumpAllowsOneAirAttack) {
    start();
    hero().jumpClick();
    step();
    hero().attackClick();
    ASSERT_EQ(hero().action(), ACTION_JUMP_ATTACK);
    stepUntil([&] { return hero().action() == ACTION_JUMP_FLY; });
    hero().attackClick();
    EXPECT_EQ(hero().action(), ACTION_JUMP_FLY);

    statesUntilStanding();
    hero().jumpClick();
    step();
    hero().attackClick();
    EXPECT_EQ(hero().action(), ACTION_JUMP_ATTACK);
}

TEST_F(ActionTest, AHitEndsAJumpAttackAsItEndsAGroundAttack) {
    start();
    const auto monster = spawn(kGrunt, 900);
    hero().jumpClick();
    step();
    hero().attackClick();
    // The swing strikes from frame 6 to 15, which is step 4 to 10. The hit comes at step 5 and the
    // check at 7, while the blow would still have counted.
    step(5);
    ASSERT_TRUE(hero().beHit({.beHitSpeed = {0, 20}, .beHitType = 14}, true, *monster));
    EXPECT_FALSE(hero().nowAttack());

    // Reeling, it strikes no one, though its blow had begun.
    monster->setPosition(hero().position() + Vec2(30, 0));
    step(2);
    EXPECT_EQ(monster->health(), 100);
}

TEST_F(ActionTest, MovementStepsRunInTurnAndInTheDirectionFaced) {
    addRecords("Person", R"(<Person ID="2" filePath="body.csb" runSpeed="4">
        <Attack ID="1"><Move frame="6" speed="2,0"/><Move frame="3" speed="-10,0"/></Attack></Person>)");
    start();
    const auto monster = spawn(kGrunt, 600);
    monster->attackParame(1);
    step(19);
    // The monster faces left. Six frames at speed 2 are 4 steps of 3 points forward, to 588; three
    // frames at -10 are 2 steps of 15 back, to 618.
    EXPECT_EQ(monster->position().x, 600 - 4 * 3 + 2 * 15);
}

TEST_F(ActionTest, ACooldownCountsFramesWhateverTheSlowMotion) {
    start();
    battle->setSlowNum(0.1f, 10);
    ASSERT_TRUE(hero().skill(1));
    // With the hero standing again, only the cooldown can refuse the skill: cd 1 is one second, or
    // 40 frames.
    hero().forcedActionStandy();
    EXPECT_FALSE(hero().skill(1));
    EXPECT_EQ(stepUntil([&] { return hero().isReadyCD(1); }), 40);
}

TEST_F(ActionTest, FullRageTransformsTheHeroForAWhileAndSwapsItsSkills) {
    start();
    hero().addAngry(9);
    EXPECT_FALSE(hero().skill(9) || hero().skill(4));
    hero().addAngry(2);
    step();
    EXPECT_EQ(hero().rage(), 1000);

    tap(node("angryBtn"));
    stepUntil([&] { return hero().isTransformed(); });
    EXPECT_EQ(hero().personID(), 11);
    EXPECT_EQ(hero().rage(), 0);
    EXPECT_TRUE(node("skill4Btn").visible() && node("angryNode").visible());
    EXPECT_FALSE(node("skill1Btn").visible() || hero().skill(1));
    EXPECT_TRUE(hero().skill(4));
    EXPECT_EQ(hero().activeAttrs().get(Attr::atn), 20);

    // personChange="11,2" lasts 2 seconds, or 80 frames; the other 10 are the length of a 15-frame
    // animation. The hero can then transform again, though a cd of 30 would be 1200 frames.
    EXPECT_NEAR(stepUntil([&] { return !hero().isTransformed(); }), 80 + 10, 2);
    EXPECT_EQ(hero().personID(), 1);
    transform();
}

TEST_F(ActionTest, ACutInFreezesTheFightUntilItSaysGo) {
    start();
    hero().skill(2);
    step(2);
    EXPECT_EQ(battle->getNowSlowNum(), 0);
    // The cut-in plays on while the battle stands still. Its gogogo at frame 45 is step 30, and
    // removeSelf at frame 60 comes 10 steps later, inside the limit of 15.
    EXPECT_NEAR(stepUntil([&] { return battle->getNowSlowNum() == 1; }), 29, 1);
    stepUntil([&] { return node("addColor").children().empty(); }, 15);
}

TEST_F(ActionTest, ACutInRemovedEarlyLetsTheFightGoOn) {
    start();
    hero().skill(2);
    step(2);
    // Takes all of the hero's 1000 health. No step follows, so the battle must be released within
    // this call.
    hero().addHP(-1000);
    EXPECT_EQ(battle->getNowSlowNum(), 1);
    EXPECT_TRUE(node("addColor").children().empty());
}

TEST_F(ActionTest, JudgesChooseAChildAndABrokenTreeGivesTheDefault) {
    // The policyResult values of nodes 2 and 3. No node holds 1, so it can come only from the
    // fallback.
    constexpr int kFirst = 2, kSecond = 4, kDefault = 1;
    // The monster stands 300 away, and type 3 needs strictly more than its parameter: 299 passes,
    // 300 does not. Child 9 names no node, and children 1 and 1 lead back to the root, which must
    // end in the default and not in a loop.
    const struct {
        const char* judge;
        int firstChild, secondChild, policy;
    } cases[] = {
        {R"(judgeType="1")", 2, 3, kSecond},
        {R"(judgeType="3" judgeParame="299")", 2, 3, kFirst},
        {R"(judgeType="3" judgeParame="300")", 2, 3, kSecond},
        {R"(judgeType="4" judgeParame="100")", 2, 3, kFirst},
        {R"(judgeType="4" judgeParame="101")", 2, 3, kSecond},
        {R"(judgeType="5")", 9, 3, kSecond},
        {R"(judgeType="7")", 2, 3, kDefault},
        {R"(judgeType="1")", 2, 9, kDefault},
        {R"(judgeType="5")", 1, 1, kDefault},
        {R"(judgeType="6" judgeParame="200")", 2, 3, kFirst},
    };
    int id = 0;
    for (const auto& [judge, first, second, policy] : cases) {
        addRecords("ActionAI", fmt::format(R"(<AI_TREE ID="{}">
            <TREE_NODE nodeID="1" nodeType="JUDGE" {}><AI_JUDGE childId="{}"/><AI_JUDGE childId="{}"/></TREE_NODE>
            <TREE_NODE nodeID="2" nodeType="POLICY"><AI_POLICY policyResult="2"/></TREE_NODE>
            <TREE_NODE nodeID="3" nodeType="POLICY"><AI_POLICY policyResult="4"/></TREE_NODE></AI_TREE>)",
                                           ++id, judge, first, second));
    }
    start();
    auto& monster = dynamic_cast<MonsterSprite&>(*spawn(kGrunt, kHeroStart + 300));
    const auto decide = [&] { return monster.checkAINode(&monster.getAiTree()->nodes.at(1), hero()).policyResult; };
    id = 0;
    for (const auto& one : cases) {
        monster.setAiTree(++id);
        EXPECT_EQ(decide(), one.policy) << "tree " << id;
    }

    // The last tree remembers that its target once came near.
    for (const float distance : {150.f, 300.f}) {
        // The threshold is 200. After 150 has been seen, 300 gives the second child, though the
        // same distance gave the first in the table above.
        monster.setX(kHeroStart + distance);
        EXPECT_EQ(decide(), kSecond);
    }
}

TEST_F(ActionTest, AMonsterHuntsTheHero) {
    addRecords("Monster",
               R"(<Monster ID="5" personID="2" aiID="3" monsterType="5" attrMap="hp:9" attrAddMap="atn:20"/>)");
    addRecords("ActionAI", chaserTree(3, R"(policyResult="4" parame="1")"));
    start();
    const auto monster = spawn(kGrunt, 700);
    stepUntil([&] { return hero().health() < 1000; });
    EXPECT_EQ(hero().health(), 980);
    EXPECT_NEAR(monster->position().x, kHeroStart + 70, 15);
    EXPECT_EQ(battle->getHitNum(), 0);
}

TEST_F(ActionTest, AFightingPetAttacksWithItsStarLevel) {
    addRecords("ActionAI", chaserTree(3, R"(policyResult="4" parame="1")"));
    addPet(0);
    start();
    ASSERT_TRUE(battle->nowPet && battle->nowPet->visible());
    const auto monster = spawn(kGrunt, 700);
    stepUntil([&] { return monster->health() < 100; });
    // The pet's atn is 7 plus 1 for each of its 2 stars, so one blow takes 9.
    EXPECT_EQ(monster->health(), 91);
}

TEST_F(ActionTest, AFollowingPetKeepsToTheHeroAtItsPace) {
    addRecords("Person", R"(<Person ID="2" filePath="body.csb" runSpeed="1"/>)");
    addRecords("ActionAI", chaserTree(102, R"(policyResult="1")"));
    addPet(1);
    start();
    spawn(kGrunt, 60);
    hero().setX(800);
    step(130);
    // At its own 1.5 points a step the pet would cover only 195 in 130 steps; at the hero's 6 it
    // has time to come within about 70 of the hero.
    EXPECT_NEAR(battle->nowPet->position().x, 730, 15);
}

}  // namespace
}  // namespace pelmora::test
