// Physics, obstacles and the camera.
#include "BattleFixture.h"
#include "battle/hud/HRocker.h"

namespace pelmora::test {
namespace {

class WorldTest : public BattleTest {
protected:
    // The press is not released, so the stick stays pushed until the test ends or releases it. A
    // direction of 1 is right and -1 left.
    void holdJoystick(float direction) { press(battle->battleUI->rocker->centre() + Vec2(50 * direction, 0)); }
    void jumpAndLand() {
        ASSERT_TRUE(hero().jumpClick());
        stepUntil([this] { return hero().action() == ACTION_STANDY; });
    }
};

TEST_F(WorldTest, AFallReachesItsLimitAfter34Frames) {
    start();
    // The bounds are raised far above the usual height, so the drop from 5000 is long enough to
    // reach full speed.
    battle->battleMap->setWaveRect({0, 0, 960, 9000});
    hero().setY(5000);
    hero().speed = {0, 0};
    // The count implies that gravity adds about 1.5 a frame: 33 frames give 49.5, and the 34th
    // would give 51 but is held at 50.
    EXPECT_EQ(stepUntil([&] { return hero().speed.y == -50; }), 34);
    step(3);
    EXPECT_EQ(hero().speed.y, -50);
    stepUntil([&] { return hero().onLand; });
    EXPECT_EQ(hero().position().y, kGround);
}

TEST_F(WorldTest, TheBoundsThrowBackOnlyWhatIsFastAndBrakingNeverReverses) {
    start();
    const auto monster = spawn(kGrunt, 31);
    // Hitting the bound at 10 sends the monster back at 6, six tenths of its speed, while at 2 it
    // is merely stopped in place and keeps its speed value.
    for (const auto& [before, after] : {std::pair{-10.f, 6.f}, {-2.f, -2.f}}) {
        monster->setX(31);
        monster->speed.x = before;
        step();
        EXPECT_EQ(monster->position().x, 30);
        EXPECT_FLOAT_EQ(monster->speed.x, after);
    }
    monster->speed.x = 10;
    monster->speedAdd.x = -3;
    step(10);
    // The brake takes 3 a frame, so the steps are 7, 4 and 1. The next would be -2, but the
    // monster stands still instead.
    EXPECT_EQ(monster->position().x, 30 + 7 + 4 + 1);
}

TEST_F(WorldTest, TheSideBoundsHoldAFigureWiderThanItsBodyWhollyInside) {
    // Half of 160 is 80, and at scale 1.5 it is 120. Half of the narrow figure is 20, less than
    // half the body of 60, so there the body's 30 counts.
    addRecords("Person", R"(<Person ID="3" filePath="body.csb" bodySize="-30,0,60,100" figureWidth="160"/>
                            <Person ID="4" filePath="body.csb" bodySize="-30,0,60,100" figureWidth="40"/>)");
    addRecords("Monster", R"(<Monster ID="30" personID="3" monsterType="5" attrMap="hp:100"/>
                             <Monster ID="31" personID="3" monsterType="5" attrMap="hp:100" scale="1.5"/>
                             <Monster ID="32" personID="4" monsterType="5" attrMap="hp:100"/>)");
    start();
    // The rectangle is given as start and width, so the bounds are at 500 and 2500. Each monster
    // is put outside both in turn and must be set back in a single frame.
    battle->battleMap->setWaveRect({500, 0, 2000, 640});
    // How far from a bound the fighter's position stays: half its figure as drawn, or half its body if that is wider.
    for (const auto& [monsterId, reach] : {std::pair{30, 80.f}, {31, 120.f}, {32, 30.f}}) {
        const auto monster = spawn(monsterId, 1500);
        for (const auto& [from, held] : {std::pair{400.f, 500 + reach}, {2600.f, 2500 - reach}}) {
            monster->setX(from);
            step();
            EXPECT_EQ(monster->position().x, held) << monsterId;
            EXPECT_TRUE(monster->hitBounds);
        }
    }
}

TEST_F(WorldTest, ABoxStopsARunnerUnlessItsKindPassesThrough) {
    // The box names monster type 5 as the kind that passes. The hero stops at 270, where the front
    // of a body reaching 30 to each side touches the edge at 300.
    obstacles = R"(<Obstacles ID="1" rect="300,100,50,200" monsterType="5"/>)";
    start();
    const auto monster = spawn(kGrunt, 200);
    monster->moveRun(1);
    holdJoystick(1);
    step(40);
    EXPECT_EQ(hero().position().x, 270);
    EXPECT_GT(monster->position().x, 400);
}

TEST_F(WorldTest, ACeilingEndsAJump) {
    obstacles = R"(<Obstacles ID="1" rect="100,250,200,50"/>)";
    start();
    hero().jumpClick();
    stepUntil([&] { return hero().onHead; });
    // The underside is at 250 and the body is 100 high, so the feet stop at 150.
    EXPECT_EQ(hero().position().y, 150);
    EXPECT_EQ(hero().speed.y, -1);
}

TEST_F(WorldTest, ARunnerKeepsItsFeetOverAHill) {
    // Up from 300 to 500, level to 600 and down to 800, with a height of 100.
    obstacles = R"(<Obstacles ID="1" type="1" rect="300,100,200,100"/> <Obstacles ID="2" rect="500,100,100,100"/>
                   <Obstacles ID="3" type="2" rect="600,100,200,100"/>)";
    start();
    holdJoystick(1);
    while (hero().position().x < 880) {
        step();
        const float x = hero().position().x;
        // Climbing, the front foot at x + 30 sets the height, and going down the rear foot at x -
        // 30. The slope rises 100 over 200, hence the half: at x = 400 it is (430 - 300) / 2 = 65,
        // at 700 it is (800 - 670) / 2 = 65.
        const float expected = kGround + std::clamp(std::min(x + 30 - 300, 800 - (x - 30)) / 2, 0.f, 100.f);
        ASSERT_NEAR(hero().position().y, expected, 0.01f) << "at " << x;
        // Going downhill must not turn into a series of short falls.
        ASSERT_EQ(hero().action(), ACTION_RUN) << "at " << x;
    }
}

TEST_F(WorldTest, AJumpRisesThroughAPlatformAndLandsOnIt) {
    obstacles =
        R"(<Obstacles ID="1" type="4" rect="100,220,200,20"/> <Obstacles ID="2" type="3" rect="400,100,200,240"/>)";
    start();
    jumpAndLand();
    // The top of the platform, 220 + 20. The jump starts below it, so the platform lets the hero
    // pass upwards and holds him on the way down.
    EXPECT_EQ(hero().position().y, 240);

    // A ledge is also a wall, and a walk off the edge is a fall.
    hero().setPosition({320, 240});
    holdJoystick(1);
    stepUntil([&] { return hero().action() == ACTION_JUMP_FLY; });
    step(10);
    // Falling beside the ledge at 400, he is kept out by its side, 30 before the edge.
    EXPECT_EQ(hero().position().x, 370);
}

TEST_F(WorldTest, AMovingPlatformCarriesTheHeroTwiceAFrameAndTurnsAtItsEnd) {
    obstacles = R"(<Obstacles ID="1" type="4" rect="0,200,600,20" speed="2,0" endPos="200,200"/>)";
    start();
    hero().setY(220);
    // One frame to get on board, so the measured distance starts from a hero already riding.
    step();
    const float boarded = hero().position().x;
    step(10);
    // Ten frames with 2 units applied twice each make 40.
    EXPECT_EQ(hero().position(), Vec2(boarded + 40, 220));
    step(60);
    const float returning = hero().position().x;
    // By now the platform has turned at 200 and carries him back by the same 4 a frame.
    step();
    EXPECT_EQ(hero().position(), Vec2(returning - 4, 220));
}

TEST_F(WorldTest, ARiderKeepsItsPlaceOnAPlatformInSlowMotion) {
    obstacles = R"(<Obstacles ID="1" type="4" rect="300,200,100,20" speed="2,0" endPos="2000,200"/>)";
    start();
    hero().setPosition({350, 220});
    step();
    const float boarded = hero().position().x;
    battle->setSlowNum(0.25f, 100);
    step(40);
    // 40 frames at a quarter of the speed count as ten, so the distance is again 40. If rider and
    // platform were slowed differently, he would slip or drop off.
    EXPECT_EQ(hero().position(), Vec2(boarded + 40, 220));
    EXPECT_EQ(hero().action(), ACTION_STANDY);
}

TEST_F(WorldTest, TheCameraGlidesInsideTheWaveAndDragsTheFarLayersSlower) {
    start();
    const auto& land = battle->battleMap->getLand();
    battle->battleMap->setWaveRect({0, 0, 2000, 640});
    hero().setX(1900);
    step(3);
    // The camera moves by at most 20 a frame here: three frames, 60 units.
    EXPECT_EQ(land.position(), Vec2(-60, 0));
    step(100);
    // The wave is 2000 wide and 960 of it are visible, so the land stops at -1040 although the
    // hero is further right. The far layer has moved half as much.
    EXPECT_EQ(land.position(), Vec2(-1040, 0));
    EXPECT_FLOAT_EQ(node("yuanjing").position().x, -520);
}

TEST_F(WorldTest, EveryShakeEndsAtRestEvenWhenCutShortByTheNext) {
    start();
    auto& map = *battle->battleMap;
    for (int type = 1; type <= 6; ++type) {
        // A long shake is started and interrupted after three frames. Any offset it left behind
        // would show as a map that does not come to rest at zero.
        map.cfShakeAction({6, 6, 30, 1});
        step(3);
        map.cfShakeAction({type, 3, 10, 2});
        step();
        // The sum of both coordinates catches the first push whichever axis it goes along.
        EXPECT_FLOAT_EQ(std::abs(map.position().x + map.position().y), 5) << type;
        step(40);
        EXPECT_NEAR(std::hypot(map.position().x, map.position().y), 0, 0.01f) << type;
    }
}

}  // namespace
}  // namespace pelmora::test
