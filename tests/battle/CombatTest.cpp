// Hits, damage, reactions, death, buffs, status effects, projectiles and traps.
#include <fmt/format.h>

#include "BattleFixture.h"
#include "battle/hud/BattleHPBar.h"
#include "battle/loot/DropBase.h"

namespace pelmora::test {
namespace {

// Runs short scripted fights and checks what they leave on the fighters and the battle. A test
// first writes records, body layouts and hero attributes through the helpers here, then calls
// start(), and only then spawns monsters, swings, afflicts or launches. Time moves on by steps of
// one frame, so expected frame counts and health values follow from the records the test wrote.
// The shared state is the battle with its vectors, pools and counters, which the checks read
// directly. Two seconds of an effect come to about 80 frames, the measure behind several of the
// limits.
class CombatTest : public BattleTest {
protected:
    // Gives the hero's first attack this hit.
    void setHeroHit(std::string_view attributes) {
        // Both Action elements receive the same text through {0}, so a swing that strikes twice
        // lands two equal hits.
        addRecords("Person", fmt::format(R"(<Person ID="1" filePath="body.csb" runSpeed="4" bodySize="-30,0,60,100">
            <Attack ID="1"><Action {0}/><Action {0}/></Attack></Person>)",
                                         attributes));
    }
    void setHeroAttributes(std::string_view attributes) {
        // The text is joined on behind hp:1000 and a bar, so callers pass key:value pairs
        // separated by bars, without a leading one. Tests that expect 1000 health at the start
        // keep it whatever they add.
        addRecords("Monster", fmt::format(R"(<Hero ID="1" personID="1" attrMap="hp:1000|{}"/>)", attributes));
    }
    // Projectile 1 has these attributes and moves; projectile 2 is a blast that stays where it is.
    void addProjectiles(std::string_view attributes, std::string_view move = R"(frame="900" speed="8,0")") {
        // The strike event sits on frame 0, so the projectile's attack is open from its first
        // frame and not after a wind-up.
        addBodyLayout("arrow.csb", R"(<Event frame="0" name="attackStart"/>)", 300);
        // Gravity is 0 for both, so projectile 1 moves only as its Move says. Person 101 has an
        // empty Attack, neither move nor hit, which leaves the damage a test sees to projectile 1.
        addRecords("Person", fmt::format(R"(
            <Person ID="100" filePath="arrow.csb" gravity="0" bodySize="-5,0,10,10">
              <Attack ID="1"><Move {}/><Action beHitType="1" beHitSpeed="2,0" beHitDelayTime="9" slowNum="1,0"/></Attack>
            </Person>
            <Person ID="101" filePath="body.csb" gravity="0"><Attack ID="1"/></Person>)",
                                         move));
        // Only projectile 1 takes the attributes. Projectile 2 appears when they name it, as
        // bomb="2" does.
        addRecords("Arrow",
                   fmt::format(R"(<Arrow ID="1" personID="100" {}/><Arrow ID="2" personID="101"/>)", attributes));
    }
    engine::Ref<PersonBase> launch(PersonBase& owner) {
        // No swing has run here, so the owner's attack attributes are set by hand before the
        // projectile is made. The new projectile is then taken from the back of arrowVec, so
        // nothing may add another in between.
        owner.setAttackActiveAttrs();
        battle->creatArrowByID(1, owner);
        return battle->arrowVec.back();
    }
    int countBlasts() const {
        // Person 101 is used by projectile 2 alone, so its id is enough to tell a blast from the
        // projectile that caused it.
        return static_cast<int>(std::ranges::count(battle->arrowVec, 101, [](auto& one) { return one->personID(); }));
    }
};

TEST_F(CombatTest, ASwingHitsEachTargetInItsBoxOnce) {
    setHeroHit(R"(slowNum="1,0")");
    // Two strike events, on frames 3 and 15, go with the two Action elements that setHeroHit
    // writes. Each target in the box is therefore hit once by each strike: 100 - 10 - 10 = 80. The
    // grunts at 350 and 351 pin the far edge to one unit.
    addBodyLayout("body.csb", R"(<Event frame="3" name="attackStart"/><Event frame="15" name="attackStart"/>)");
    start();
    const auto near = spawn(kGrunt, 250), edge = spawn(kGrunt, 350), far = spawn(kGrunt, 351),
               behind = spawn(kGrunt, 100);
    swing();
    EXPECT_THAT((std::array{near->health(), edge->health(), far->health(), behind->health()}),
                testing::ElementsAre(80, 80, 100, 100));
    // Two targets times two strikes make 4 hits, and 4 hits of 10 damage make the attack value of
    // 40.
    EXPECT_EQ(battle->getHitNum(), 4);
    EXPECT_EQ(hero().rage(), 400);
    EXPECT_EQ(hero().getAttackValue(), 40);

    // Turning round swaps the sides: the grunt at 100 now takes both strikes, while the one at 250
    // keeps the 80 it had.
    hero().setUnitFlipX(true);
    swing();
    EXPECT_EQ(behind->health(), 80);
    EXPECT_EQ(near->health(), 80);
}

// The attack is 60 + 40 = 100; atn2 and def2 add nothing to the result. Against a defence of 20 +
// 10 = 30, 100 * 100 / 130 = 76.9 is cut to 76, and 76 * 1.5 gives 114. Cutting once at the end
// would give 115, so this row proves the first cut. The row with defence 99999 would come to 0 and
// is raised to 1.
TEST_F(CombatTest, DamageTruncatesTwiceAndIsAtLeastOne) {
    const struct {
        const char* defence;
        int damage;
    } cases[] = {{"def:0", 150}, {"def:100", 75}, {"def:20|def1:10", 114}, {"def2:900", 150}, {"def:99999", 1}};
    setHeroHit(R"(ratio="1.5" slowNum="1,0")");
    setHeroAttributes("atn:60|atn1:40|atn2:500");
    int id = 30;
    for (const auto& one : cases) {
        // Each row gets its own monster id, counted up from 30. The 999 health outlasts the
        // largest hit, so the loss can be read back in full.
        addRecords("Monster", fmt::format(R"(<Monster ID="{}" personID="2" monsterType="5" attrMap="hp:999|{}"/>)",
                                          id++, one.defence));
    }
    start();
    // Spawning in id order keeps monsterVec[i] in line with cases[i], and one shared place lets a
    // single swing reach them all.
    for (int monster = 30; monster < id; ++monster) spawn(monster, 260);
    swing();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(999 - battle->monsterVec[i]->health(), cases[i].damage) << cases[i].defence;
    }
}

TEST_F(CombatTest, ARatingOfTenThousandDoublesHalfTheHits) {
    setHeroAttributes("atn:7|crit:10000");
    start();
    for (int i = 0; i < 200; ++i) spawn(kGrunt, 260);
    swing();
    const auto withHealth = [&](int left) { return std::ranges::count(battle->monsterVec, left, &PersonBase::health); };
    // The first check allows no outcome but 7 or 14 damage. The second is statistical: with 200
    // even chances the doubled hits average 100 with a deviation of about 7, so a margin of 25
    // very rarely fails by chance.
    EXPECT_EQ(withHealth(86) + withHealth(93), 200);
    EXPECT_NEAR(withHealth(86), 100, 25);
}

TEST_F(CombatTest, ASkillLevelAndThenBuffsRaiseTheAttack) {
    start();
    const auto monster = spawn(kGrunt, 260);
    hero().addBuff(ToolUtil::StringToAttr("atn:500"), 9);
    hero().skill(1);
    step(20);
    // The skill turns the base attack of 10 into 10 * 3 + 5 = 35, and the buff of 500 then adds
    // half: 35 * 3 / 2 = 52 in whole numbers. Applying the buff first would give 15 * 3 + 5 = 50,
    // so the value also proves the order.
    EXPECT_EQ(100 - monster->health(), (10 * 3 + 5) * 3 / 2);
}

TEST_F(CombatTest, EachKindReactsItsOwnWay) {
    // A reaction of ACTION_STANDY means that the monster ignores the hit, and beHit must then
    // return false. The thrown rows put the monster in the air first, because the same hit can end
    // differently there: type 4 leaves kSpikes in BEHIT1 either way, but type 12 sends a thrown
    // boss flying.
    const struct {
        int monster, hit;
        bool thrown;
        KActionType reaction;
    } cases[] = {
        {kGrunt, 0, false, ACTION_STANDY},      {kGrunt, 2, false, ACTION_BEHIT2},
        {kGrunt, 13, false, ACTION_BEHIT_DOWN}, {kGrunt, 1, true, ACTION_BEHIT_FLY},
        {kElite, 4, false, ACTION_STANDY},      {kElite, 14, false, ACTION_BEHIT_FLY},
        {kBoss, 2, false, ACTION_STANDY},       {kBoss, 14, false, ACTION_BEHIT2},
        {kBoss, 12, true, ACTION_BEHIT_FLY},    {kSpikes, 4, false, ACTION_BEHIT1},
        {kSpikes, 4, true, ACTION_BEHIT1},      {kScenery, 3, false, ACTION_BEHIT1},
        {kArmoured, 14, false, ACTION_STANDY},
    };
    start();
    for (const auto& [id, hit, thrown, reaction] : cases) {
        SCOPED_TRACE(fmt::format("monster {} hit {}", id, hit));
        const auto monster = spawn(id, 400);
        if (thrown) monster->actionBeHitFly();
        const bool reacts = reaction != ACTION_STANDY;
        EXPECT_EQ(monster->beHit({.beHitSpeed = {5, 7}, .beHitType = hit}, true, hero()), reacts);
        EXPECT_EQ(monster->action(), reaction);
        // Reacting and being moved are separate. Scenery plays its reaction but stays in place,
        // and a boss takes the sideways push of 5 without the upward 7. A monster that ignores the
        // hit keeps a speed of zero.
        const bool pushed = reacts && id != kScenery;
        EXPECT_EQ(monster->speed, Vec2(pushed ? -5 : 0, pushed && id != kBoss ? 7 : 0));
    }

    // The armoured kind ignored the hero's hit of type 14 above, yet a boss's hit of type 4 does
    // make it react.
    const auto armoured = spawn(kArmoured, 400);
    armoured->beHit({.beHitType = 4}, true, *spawn(kBoss, 500));
    EXPECT_EQ(armoured->action(), ACTION_BEHIT1);
}

TEST_F(CombatTest, WhoIsDownOrOffScreenIsOutOfReach) {
    start();
    const auto lying = spawn(kGrunt, 260);
    // A hit of type 3 with a long delay keeps the grunt down while the swing passes, so its full
    // health comes from lying there and not from distance: 260 is within reach in the other tests.
    lying->beHit({.beHitDelayTime = 9, .beHitType = 3}, false, hero());
    swing();
    EXPECT_EQ(lying->health(), 100);

    // The wave rect runs to 3000, far beyond both grunts, so it is not what separates 1040 from
    // 1041. beAttack is asked directly, with the hero's attack already under way.
    battle->battleMap->setWaveRect({0, 0, 3000, 640});
    const auto seen = spawn(kGrunt, 1040), unseen = spawn(kGrunt, 1041);
    hero().attackParame(1);
    step(5);
    EXPECT_TRUE(hero().beAttack(*seen, true));
    EXPECT_FALSE(hero().beAttack(*unseen, true));
}

TEST_F(CombatTest, AStunLocksForRealSecondsAndIsExtendedNotStacked) {
    setHeroAttributes("atn:1|EFef1:100|EFef1cd:1");
    start();
    const auto monster = spawn(kGrunt, 260);
    swing();
    ASSERT_TRUE(monster->hasEffect(Attr::EFef1) && monster->child("EFef1"));
    EXPECT_FALSE(monster->attack() || monster->actionBeHit1());

    // The stun from the swing is followed by one of 2 seconds and one of 1. The longest wins,
    // giving 80 frames; adding them up would take about 160, and letting the last one win about
    // 40. The slow motion set next must not lengthen the wait.
    afflict(*monster, Attr::EFef1, 2);
    afflict(*monster, Attr::EFef1, 1);
    battle->setSlowNum(0.1f, 9);
    EXPECT_NEAR(stepUntil([&] { return !monster->child("EFef1"); }), 80, 1);
    EXPECT_TRUE(monster->attack());
}

TEST_F(CombatTest, AFreezeReplacesAStunAndShattersIntoDebrisThatIsReused) {
    start();
    const auto monster = spawn(kGrunt, 400);
    // The freeze must remove the 9 second stun, and the second stun must not take hold during the
    // freeze. Otherwise the monster would still be locked when the 1 second freeze ends, and the
    // attack after it would be refused.
    afflict(*monster, Attr::EFef1, 9);
    afflict(*monster, Attr::EFef2, 1);
    afflict(*monster, Attr::EFef1, 9);
    EXPECT_FALSE(monster->child("EFef1") || monster->attack());

    stepUntil([&] { return !monster->hasEffect(Attr::EFef2); }, 41);
    EXPECT_EQ(battle->debrisVec.size(), 2u);
    ASSERT_TRUE(monster->attack());
    // The two pieces of debris must end up in the pool for the next freeze to use, and not just
    // leave the map.
    stepUntil([&] { return monster->action() == ACTION_STANDY && battle->debrisPool.size() == 2; });
}

TEST_F(CombatTest, DeathUnderAStatusEffectHappensOnce) {
    addRecords("Drop", R"(<DropLib ID="1"><DropItems weight="1" itemMap="5:1"/></DropLib>)");
    setHeroAttributes("atn:500|EFef2:100|EFef2cd:9");
    start();
    // All three stand in one place and carry drop library 1, which yields a single ore. The ore
    // total therefore counts how often a death was handled.
    const auto stunned = spawn(kGrunt, 260, 1), frozen = spawn(kGrunt, 260, 1), boss = spawn(kBoss, 260, 1);
    afflict(*stunned, Attr::EFef1, 9);
    afflict(*frozen, Attr::EFef2, 9);
    afflict(*boss, Attr::EFef1, 9);
    boss->addBuff(ToolUtil::StringToAttr("hp:-50"), 9);
    swing();
    // A second swing, the running effects and the boss's draining buff each offer another chance
    // to die. The ore, the progress and the kill count must still say 3.
    swing();
    stepUntil([&] { return battle->monsterVec.empty() && battle->dropVec.empty(); });
    EXPECT_EQ(countOf(battle->battleProgress->dropItems, kOre), 3);
    EXPECT_EQ(battle->battleProgress->monsterDieNum, 3);
    EXPECT_EQ(battle->killNum, 3);
    EXPECT_EQ(battle->bossKillNum, 1);
}

TEST_F(CombatTest, AHealthBuffTicksAtOnceAndEveryTwoSeconds) {
    start();
    hero().addBuff(ToolUtil::StringToAttr("hp:-50"), 6);
    step();
    EXPECT_EQ(hero().health(), 950);
    step(75);
    EXPECT_EQ(hero().health(), 950);
    // The buff drains at the start and after 2, 4 and 6 seconds: four times 50 takes 1000 down to
    // 800. The 75 frames above end just short of the second drain.
    stepUntil([&] { return hero().buffs().empty(); });
    EXPECT_EQ(hero().health(), 800);
}

TEST_F(CombatTest, ABuffKeepsTheStrongerAndTheLongerUnlessItsSignChanges) {
    start();
    const struct {
        // The rows build on one another, as the same buff stays on the hero. Value and time are
        // judged apart: 100 for 8 seconds keeps the 200 but takes the 8, and 300 for 2 seconds
        // takes the 300 and keeps the 8. The change to -50 replaces both, even with a shorter
        // time.
        int value, seconds, keptValue, keptSeconds;
    } cases[] = {{200, 5, 200, 5}, {100, 8, 200, 8}, {300, 2, 300, 8}, {-50, 1, -50, 1}};
    for (const auto& [value, seconds, keptValue, keptSeconds] : cases) {
        hero().addBuff(ToolUtil::StringToAttr(fmt::format("def:{}", value)), seconds);
        EXPECT_EQ(hero().buffs().at(Attr::def).value.getInt(), keptValue);
        EXPECT_EQ(hero().buffs().at(Attr::def).time, keptSeconds);
    }
}

// Whether the fighter's health bar is drawn.
bool showsBar(PersonBase& fighter) {
    // A fighter without any bar node also ends up as false, so a missing bar and a hidden one read
    // the same.
    bool shown = false;
    fighter.forEachDescendant([&](engine::Node& node) {
        if (dynamic_cast<BattleHPBar*>(&node)) shown = node.isShown();
    });
    return shown;
}

// An empty bar left over a fallen body floats in the air like a stray dark line.
TEST_F(CombatTest, AHealthBarGoesWithTheLastOfTheHealthAndComesBackWithARevival) {
    start();
    const auto grunt = spawn(kGrunt, 260), tree = spawn(kMoneyTree, 400);
    // One point of damage comes first to show that the bar is drawn while health is left; without
    // it the later false would prove little.
    grunt->changeHP(-1, false);
    EXPECT_TRUE(showsBar(*grunt));
    grunt->changeHP(-grunt->health(), false);
    EXPECT_FALSE(showsBar(*grunt));

    hero().addHP(-hero().health());
    EXPECT_FALSE(showsBar(hero()));
    battle->hpZeroReborn();
    EXPECT_GT(hero().health(), 0);
    EXPECT_TRUE(showsBar(hero()));

    // The money tree shows no bar at all, wounded or not.
    tree->changeHP(-1, false);
    EXPECT_FALSE(showsBar(*tree));
}

TEST_F(CombatTest, TheTutorialsHeroCannotDie) {
    start(0, 1, 1);
    // The blow is far larger than the hero's health, so the 1 that is left is a floor and not a
    // remainder.
    hero().changeHP(-5000, false);
    EXPECT_EQ(hero().health(), 1);
    EXPECT_FALSE(hero().isDead());
}

TEST_F(CombatTest, AFreeProjectileFliesUntilItHasItsVictimsAndBurstsOnce) {
    setHeroHit(R"(arrowID="1")");
    addProjectiles(R"(position="10,40" positionAdd="0.5,0.5" attackMaxCount="2" bomb="2")");
    start();
    // The hero shoots to the left from 900, so the grunts are met in the order 600, 400, 200. With
    // attackMaxCount at 2, the third must stay unhurt.
    hero().setX(900);
    hero().setUnitFlipX(true);
    const auto first = spawn(kGrunt, 600), second = spawn(kGrunt, 400), third = spawn(kGrunt, 200);
    hero().attackParame(1);
    stepUntil([&] { return !battle->arrowVec.empty(); });
    // This copies the reference, which keeps the projectile readable after the battle has dropped
    // it from arrowVec.
    const auto arrow = battle->arrowVec.front();
    // The sideways offset is mirrored with the owner: facing left, 900 - 10 = 890.
    EXPECT_EQ(arrow->position(), Vec2(890, 140));
    EXPECT_EQ(arrow->speed.x, -12) << "it is stepped in the frame that launches it";

    stepUntil([&] { return arrow->wantsRemoval(); });
    EXPECT_NEAR(arrow->rotation(), -180.09f, 0.01f);
    EXPECT_THAT((std::array{first->health(), second->health(), third->health()}), testing::ElementsAre(90, 90, 100));
    EXPECT_EQ(first->speed.x, -3);
    EXPECT_EQ(countBlasts(), 1);
    stepUntil([&] { return battle->arrowVec.empty(); });
    EXPECT_EQ(battle->killNum, 2);
}

TEST_F(CombatTest, AProjectileEndsOnLanding) {
    // The height, the falling speed and the time limit of 6 are matched so that landing and
    // running out of time meet on the sixth step. Changing one of them alone would stop the test
    // from covering a double end.
    addProjectiles(R"(position="0,60" isOnlandToRemove="1" deltaTimeToRemove="6" bomb="2")",
                   R"(frame="99" speed="0,-8")");
    start();
    const auto arrow = launch(hero());
    EXPECT_EQ(stepUntil([&] { return arrow->wantsRemoval(); }), 6);
    EXPECT_TRUE(arrow->onLand);
    EXPECT_EQ(countBlasts(), 1) << "though its time ran out in the same frame";
}

TEST_F(CombatTest, AFollowingProjectileStaysWithItsOwnerAndOutlivesIt) {
    addProjectiles(R"(isFollowParent="1" deltaTimeToRemove="120")");
    start();
    auto owner = spawn(kGrunt, 700);
    const auto aura = launch(*owner);
    owner->setX(600);
    owner->setUnitFlipX(false);
    step();
    EXPECT_EQ(aura->position(), Vec2(600, kGround));
    EXPECT_FALSE(aura->facesLeft());

    const engine::Weak<PersonBase> gone = owner;
    // The exchange gives up the test's own reference as the owner dies. The weak one can then
    // expire, which shows that the projectile does not keep its owner alive.
    std::exchange(owner, nullptr)->addHP(-100);
    // One of its 120 frames was used by the step above, so 119 remain.
    EXPECT_EQ(stepUntil([&] { return aura->wantsRemoval(); }), 119);
    EXPECT_TRUE(gone.expired());
}

TEST_F(CombatTest, AWindowProjectileStandsAtTheEdgeBehindItsOwner) {
    addProjectiles(R"(isFollowParent="2" position="10,0")");
    start();
    battle->battleMap->setWaveRect({0, 0, 3000, 640});
    hero().setX(1480);
    // The view needs time to come to rest on the hero before the projectiles are placed against
    // its edges.
    step(60);
    const auto fromLeft = launch(hero()), fromRight = launch(*spawn(kGrunt, 1600));
    step(5);
    // The two stand 470 to either side of the hero's 1480: 480 to the edge of the view, less the
    // 10 of the position. The hero faces right and has the left edge behind him; the grunt has the
    // right one.
    EXPECT_EQ(fromLeft->position().x, 1010);
    EXPECT_EQ(fromRight->position().x, 1950);
}

TEST_F(CombatTest, ATrapStrikesOverAndOverUntilItIsBroken) {
    setHeroAttributes("atn:100");
    addRecords("MapObject",
               R"(<MapObject ID="1"><TrapObject libID="8" bornPos="300,110" bornCount="1" flipX="2"/></MapObject>)");
    start();
    ASSERT_EQ(battle->kind8Vec.size(), 1u);
    step(55);
    // The hero only stands still here, so the 60 health lost is the trap's work alone. The trap
    // itself must not have moved from its bornPos.
    EXPECT_EQ(hero().health(), 940);
    EXPECT_EQ(battle->kind8Vec.front()->position(), Vec2(300, 110));
    swing();
    stepUntil([&] { return battle->kind8Vec.empty(); });
}

TEST_F(CombatTest, TheMoneyTreeScoresItsWoundsAndShedsCoins) {
    start(0, 1, 4);
    const auto tree = spawn(kMoneyTree, 300);
    swing();
    // The swing's 10 damage goes to the score and not to the tree's health. The five coins are
    // collected too, but must not show up among the battle's dropped items.
    EXPECT_EQ(tree->health(), 100);
    EXPECT_EQ(battle->score, 10);
    EXPECT_EQ(battle->dropVec.size(), 5u);
    stepUntil([&] { return battle->dropVec.empty(); });
    EXPECT_TRUE(battle->battleProgress->dropItems.empty());
}

}  // namespace
}  // namespace pelmora::test
