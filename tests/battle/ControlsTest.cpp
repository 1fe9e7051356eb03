// The controls and the HUD, by touch and by key.
#include <fmt/format.h>

#include "BattleFixture.h"
#include "app/KeyFingers.h"
#include "battle/hud/BattleMonsterInfo.h"
#include "battle/hud/HRocker.h"
#include "config/ShellLink.h"
#include "db/records/DBUser.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"

namespace pelmora::test {
namespace {

// Drives the battle the way a player does, with key events sent through KeyFingers and with
// presses and taps on the HUD, and checks what the hero, the buttons and the menus make of them.
// An input is set first and takes effect as frames are stepped, so nearly every check follows a
// step. The fixture also stands in as the shell link, which lets it collect the tips that the game
// shows. Fingers and keys stay down until they are released, and several tests rely on that.
class ControlsTest : public BattleTest, private ShellLink {
protected:
    // The link is a plain pointer to this object, so the destructor has to take it back; otherwise
    // it would point at a fixture that is gone.
    ControlsTest() { setShellLink(this); }
    ~ControlsTest() override { setShellLink(nullptr); }

    // No step follows the release, so a caller that wants the battle to run on with the key up has
    // to step it.
    void hold(std::string_view key, int frames) {
        keys.keyChanged(key, true);
        step(frames);
        keys.keyChanged(key, false);
    }
    // The distance covers five frames with the key down and one after its release. At 6 a frame
    // that is 30, as long as no other run key is held to move the hero in the sixth.
    float distanceRunWith(std::string_view key) {
        const float from = hero().position().x;
        hold(key, 5);
        step();
        return hero().position().x - from;
    }

    KeyFingers keys;
    std::vector<std::string> tips;

private:
    void showTip(const std::string& text) override { tips.push_back(text); }
};

TEST_F(ControlsTest, TheNewestRunKeyWinsAndOtherKeysWorkMeanwhile) {
    // This key press comes before there is a battle to receive it and must do no harm.
    hold("D", 1);
    start();
    keys.keyChanged("D", true);
    // D is still down. Left, being newer, wins for five frames and gives -30; once it is up, D
    // takes over again for the last step and adds 6.
    EXPECT_EQ(distanceRunWith("Left"), -30 + 6);
    hold("Space", 1);
    step();
    EXPECT_EQ(hero().action(), ACTION_JUMP_UP);
    EXPECT_EQ(hero().speed.x, 6);
    keys.keyChanged("D", false);
    step();
    EXPECT_EQ(hero().speed.x, 0);
}

TEST_F(ControlsTest, AHeldAttackRunsThroughTheCombo) {
    start();
    keys.keyChanged("J", true);
    // The key is never released, so reaching attack 3 within 45 frames shows that holding is
    // enough to chain the strikes.
    stepUntil([&] { return hero().nowAttack() && hero().nowAttack()->ID == 3; }, 45);
}

TEST_F(ControlsTest, AFingerLeftOnTheAttackButtonStopsWhenAMenuOrTheCourseTakesOver) {
    start();
    const Vec2 attack = node("attackBtn").worldBox().centre();
    // Finger 3 stays down until the last line. The attack therefore has to stop under the pause
    // menu, start again by itself on resuming, and stop once more when the course allows only
    // Skill1.
    press(attack, 3);
    battle->pauseBattle();
    step(20);
    EXPECT_EQ(hero().action(), ACTION_STANDY) << "no strike under the pause menu";
    battle->resumeBattle();
    step();
    EXPECT_EQ(hero().action(), ACTION_ATTACK);

    battle->battleUI->tiroUseButton(ControlCode::Skill1);
    // The strike already begun may finish, so the wait is long enough for it to end.
    step(100);
    EXPECT_EQ(hero().action(), ACTION_STANDY) << "the course has locked the button";
    release(attack, 3);
}

TEST_F(ControlsTest, TheJoystickFollowsTheFirstFingerOnly) {
    start();
    const Vec2 centre = battle->battleUI->rocker->centre();
    // The fingers pull in opposite directions, so following the second one would show at once as a
    // run to the left.
    press(centre + Vec2(60, 0), 3);
    press(centre - Vec2(60, 0), 4);
    float from = hero().position().x;
    step(5);
    EXPECT_GT(hero().position().x, from);
    release(centre + Vec2(60, 0), 3);
    // One frame lets the released joystick bring the hero to rest before the new starting point is
    // read.
    step();
    from = hero().position().x;
    step(5);
    EXPECT_EQ(hero().position().x, from) << "the second finger is not followed when the first lets go";
    release(centre - Vec2(60, 0), 4);
}

TEST_F(ControlsTest, KeysReachTheSkillsTheOtherHeroAndThePauseButNotThroughAMenuAndTheKeyOfPauseResumes) {
    deploySecondHero();
    start();
    for (const int expected : {2, 1}) {
        hold("Tab", 1);
        EXPECT_EQ(hero().heroId(), expected);
    }
    hold("U", 1);
    EXPECT_EQ(hero().nowAttack()->ID, 1);
    // The same key U gives attack 1 before L is used and attack 4 after it. The added anger comes
    // first because L needs it to work.
    hero().addAngry(10);
    step();
    hold("L", 1);
    step(15);
    hold("U", 1);
    EXPECT_EQ(hero().nowAttack()->ID, 4);

    step(15);
    hold("Escape", 1);
    ASSERT_TRUE(isMenuOpen());
    // The key is held for ten frames under the menu, long enough for a strike to begin if keys
    // still got through.
    hold("J", 10);
    EXPECT_EQ(hero().action(), ACTION_STANDY);
    step(20);
    hold("Escape", 1);
    EXPECT_FALSE(isMenuOpen()) << "the key lets the fight go on";
    EXPECT_EQ(battle->battleState, BATTLE_FIGHTING);
    step(20);
    hold("Escape", 1);
    EXPECT_TRUE(isMenuOpen()) << "and pauses it again";
}

TEST_F(ControlsTest, TheCourseAllowsOneControlAtATime) {
    start();
    const struct {
        int code;
        float left, right;
        // Each row names the control the course allows, the distance run with A and with D, and
        // whether J strikes. Skill2 leaves both directions free but not the attack.
        bool attacks;
    } cases[] = {{ControlCode::Right, 0, 30, false},  {ControlCode::Left, -30, 0, false},
                 {ControlCode::Attack, 0, 0, true},   {ControlCode::Skill2, -30, 30, false},
                 {ControlCode::Nothing, 0, 0, false}, {ControlCode::All, -30, 30, true}};
    for (const auto& [code, left, right, attacks] : cases) {
        SCOPED_TRACE(code);
        battle->battleUI->tiroUseButton(code);
        EXPECT_EQ(distanceRunWith("A"), left);
        EXPECT_EQ(distanceRunWith("D"), right);
        EXPECT_EQ(battle->battleUI->buttonOf(2).isEnabled(), code == ControlCode::All || code == ControlCode::Skill2)
            << "a ready skill stays as the course set it";
        EXPECT_EQ(battle->battleUI->buttonOf(kJumpSkill).isEnabled(), code == ControlCode::All);
        hold("J", 1);
        // U is pressed only where it must do nothing. With everything allowed it would start a
        // skill and spoil the check for the attack.
        if (code != ControlCode::All) hold("U", 1);
        EXPECT_EQ(hero().action(), attacks ? ACTION_ATTACK : ACTION_STANDY);
        // A strike begun in this row has to end before the next row measures its runs.
        step(45);
    }
}

TEST_F(ControlsTest, ALockedSkillExplainsItselfUntilItsStageFliesItIn) {
    // Skills 1, 2 and 4 open at stages 1, 2 and 3. The battle is at stage 1, so skill 1 is locked
    // only until it has flown in, while the others stay locked.
    addRecords("Open", R"(<open if="skill" desc="Stage 1" parame="1,battle,1,1,1"/>
                          <open if="skill" desc="Stage 2" parame="2,battle,1,1,2"/>
                          <open if="skill" desc="Stage 3" parame="4,battle,1,1,3"/>)");
    start();
    EXPECT_TRUE(battle->battleUI->isSkillLocked(kJumpSkill));
    tap(node("skill1Btn"));
    EXPECT_FALSE(hero().skill(1));
    // Before this wait a tap on skill 1 brings only its tip and skill(1) is refused; after it the
    // same tap starts the skill.
    step(62);
    tap(node("skill2Btn"));
    EXPECT_THAT(tips, testing::ElementsAre("Stage 1", "Stage 2"));
    tap(node("skill1Btn"));
    step();
    EXPECT_EQ(hero().action(), ACTION_SKILL);
    EXPECT_FALSE(battle->battleUI->buttonOf(1).isEnabled());
}

TEST_F(ControlsTest, AutomaticBattleNeedsItsVipLevelAndCarriesOver) {
    addRecords("Vip", R"(<VipLv><level lv="0" exp="0" bonusCheckpoint="0|0|100|100|"/>
                                <level lv="1" exp="10" bonusCheckpoint="1|0|100|100|"/></VipLv>)");
    addRecords("ActionAI", R"(<AI_TREE ID="1"/>)");
    start();
    tap(node("automaticBtn"));
    EXPECT_THAT(tips, testing::ElementsAre("tips_vip"));
    EXPECT_FALSE(hero().getAiTree());

    // Level 1 asks for 10, so this amount is just enough for the second tap to be accepted.
    DBUser::sharedInstance()->addUsedRMB(10);
    tap(node("automaticBtn"));
    // Ending the scene and dropping the test's reference make way for a fresh battle. It gets no
    // tap of its own, so the hero can only run if the choice was kept outside the old battle.
    engine::stage().runScene(nullptr);
    battle = nullptr;
    start();
    step(10);
    // Ten frames at 6 make about 60, so more than 50 means that he has been running almost from
    // the start.
    EXPECT_GT(hero().position().x, kHeroStart + 50) << "it makes for the door";
    EXPECT_FALSE(node("rocker").visible());
}

TEST_F(ControlsTest, TheBossPanelStacksItsBarsAndNeverDividesByZero) {
    const struct {
        // 1000 health on 4 bars is 250 a bar. 600 is two full bars and 100 of a third, 40 percent
        // with a bar below; 100 is 40 percent of the last, with none below. No bars counts as one.
        // With 3 health on 5 bars, the whole-number size 3 / 5 would be 0, the divisor to avoid.
        int maximum, bars, health, percent;
        bool barBelow;
    } cases[] = {{1000, 4, 600, 40, true},  {1000, 4, 250, 0, true},   {1000, 4, 100, 40, false},
                 {1000, 1, 600, 60, false}, {1000, 0, 600, 60, false}, {3, 5, 2, 0, true}};
    int id = 30;
    for (const auto& one : cases) {
        addRecords("Monster",
                   fmt::format(R"(<Monster ID="{}" personID="2" monsterType="7" attrMap="hp:{}" hpnum="{}"/>)", id++,
                               one.maximum, one.bars));
    }
    start();
    auto& panel = battle->add<BattleMonsterInfo>();
    // The ids start over at 30, so each row spawns the monster that was recorded for it.
    id = 30;
    for (const auto& [maximum, bars, health, percent, barBelow] : cases) {
        spawn(id++, 600)->addHP(health - maximum);
        EXPECT_TRUE(panel.visible());
        EXPECT_EQ(panel.need<engine::LoadingBar>("hpBar").percent(), percent) << id;
        EXPECT_EQ(panel.need("hpBarBg").visible(), barBelow) << id;
    }
}

}  // namespace
}  // namespace pelmora::test
