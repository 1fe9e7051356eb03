/*
 * Carries out the course's steps in the battle and tells the course when each is done. Step
 * handlers set the lock and wait flags, and updateUnit() checks them every frame to move on when
 * the hero has landed, has come near a monster or has cleared the field. The ending goes through
 * successBattle() twice: first to decide the battle and open the offer, then, once that is
 * answered, to keep the result.
 */
#include "battle/modes/TiroBattleScene.h"

#include <utility>

#include "battle/fighters/RoleSprite.h"
#include "battle/hud/BattleUI.h"
#include "shell/course/Context.h"
#include "shell/course/TiroCourse.h"
#include "shell/services/SDKManager.h"

namespace pelmora {
using namespace engine;

namespace {

// The ids of the course's steps.
enum Step {
    Pass = 2,
    FirstTouch = 3,
    Attack = 4,
    ClearThenWalk = 5,
    Skill1 = 6,
    Skill2 = 7,
    Walk = 8,
    Skill3 = 9,
    Clear = 11,
    FirstPlain = 30,  // those from here on that are not named below just pass
    Boss = 35,
    WalkLeft = 51,
    Wear = 60,
};

constexpr float kApproachDistance = 200;
// A monster this far ahead or farther is not picked as a target.
constexpr float kFarthestTarget = 10000;

}  // namespace

void reportTutorial(const std::string& key, const std::string& value) {
    SDKManager::getInstance()->staticsEvents("xuzhan", key, value);
}

Ref<TiroBattleScene> TiroBattleScene::create(int level, int chapter, int id) {
    return createBattle<TiroBattleScene>(level, chapter, id);
}

void TiroBattleScene::LoadEnd() {
    BattleSceneBase::LoadEnd();
    // Comes after the base has loaded, since the steps work on the battle's controls.
    resumeTrigger(this);
    if (battleUI && overlay()) battleUI->tiroHide();
}

void TiroBattleScene::leaveCourse() {
    ScriptedBattle::leaveCourse();
    // Cleared so that updateUnit() does not push a course that has ended to a further step. The
    // controls are used below without a test because setCallback() has made it.
    approachLock_ = waitForClear_ = false;
    target_.reset();
    lockControls(ControlCode::All);
    battleUI->tiroShow();
}

// ---- The steps

void TiroBattleScene::lockControls(int code) {
    if (battleUI) battleUI->tiroUseButton(code);
}

void TiroBattleScene::approach(int code) {
    // Makes followApproach() look for a monster from the next frame on.
    approachLock_ = true;
    lockControls(code);
}

void TiroBattleScene::teachSkill(const Context_t& step, int skill, int code) {
    // A skill that the campaign has yet to unlock is lent for the lesson.
    if (battleUI && battleUI->isSkillLocked(skill)) battleUI->unlockSkill(skill);
    lockControls(code);
    playAni(nodeOf(step), [this] { nextStepAfter(0.3f); });
}

void TiroBattleScene::executeBegin(Context_t* step) {
    clearHighlight();
    stepId_ = step->id;
    // Tested before the ids, so a lending step may have any id. It ends as soon as the set is
    // shown.
    if (step->execute == "show_item") {
        lendItems(*step);
        return executeNext();
    }

    switch (step->id) {
        case Pass:
        case Clear:
            return executeNext();
        case FirstTouch:
            if (directionSprite) directionSprite->setVisible(false);
            approach(ControlCode::Right);
            return runAfter(0.2f, [this] {
                // The step may have ended within the 0.2 seconds, and then nothing would lift the
                // pause; otherwise touchClick() does.
                if (stepId_ == FirstTouch) pauseVector();
            });
        case Wear: {
            // The Wear button hangs on the course's layer, not among the battle controls, so
            // nodeOf() would not find it. The hand goes on the same layer to be drawn above it.
            Node* course = TiroCourse::s_tiroCourse;
            Node* button = step->parame.size() > 1 ? course->child(step->parame[1]) : nullptr;
            return playAni(
                button, [this] { nextStepAfter(0.3f); }, course);
        }
        case Attack:
            lockControls(ControlCode::Attack);
            // The tap only takes the hand away and does not end the step.
            return playAni(nodeOf(*step), [this] { runAfter(0.1f, [this] { clearHighlight(); }); });
        case WalkLeft:
        case ClearThenWalk:
        case Walk:
            approach(step->id == WalkLeft ? ControlCode::Left : ControlCode::Right);
            hideMask();
            return playAni(nodeOf(*step));
        case Skill1:
            reportTutorial("2", "0");
            return teachSkill(*step, 1, ControlCode::Skill1);
        case Skill2:
            // followApproach() may have left this on, and an empty field would then end the lesson
            // before the skill is used.
            waitForClear_ = false;
            return teachSkill(*step, 2, ControlCode::Skill2);
        case Skill3:
            return teachSkill(*step, 3, ControlCode::Skill3);
    }
    // Step 40 ends as soon as it begins, unless it is a "role_die" step; an id below 30 without a
    // case, such as 10, stays open.
    if (step->id >= FirstPlain && step->execute != "role_die") executeNext();
}

void TiroBattleScene::executeWait(Context_t* step) {
    clearHighlight();
    if (step->id == ClearThenWalk || step->id == Clear) {
        // updateUnit() reads this id once the field is clear, to resume the waiting trigger
        // instead of calling executeNext().
        stepId_ = step->id;
        reportTutorial(step->id == Clear ? "3" : "1", "0");
    }
    if (step->id == Clear) waitForClear_ = true;
    if (step->id == ClearThenWalk || step->id == Clear || step->id == Boss) lockControls(ControlCode::All);
}

void TiroBattleScene::executeEnd(Context_t* step) {
    // Both the button's own click and the tap on the hand end the step, so the set is put on here,
    // once for either.
    if (step->id == Wear) putItemsOn(*step);
    if (step->id == Skill3) {
        lockControls(ControlCode::All);
        clearHighlight();
    }
}

void TiroBattleScene::touchClick(Context_t* step) {
    if (step->id != FirstTouch) return;
    resumeVector();
    playAni(nodeOf(*step));
}

void TiroBattleScene::updateUnit(float dt) {
    BattleSceneBase::updateUnit(dt);
    if (!nowRole) return;
    placeLentGear();
    if (waitingForLanding_ && nowRole->onLand) {
        // Cleared before the call, so that only the first landing moves the course on.
        waitingForLanding_ = false;
        executeNext();
    }
    followApproach();
    if (waitForClear_ && monsterVec.empty()) {
        waitForClear_ = false;
        if (stepId_ == ClearThenWalk || stepId_ == Clear) return resumeTrigger(this);
        executeNext();
    }
}

void TiroBattleScene::followApproach() {
    const float heroX = nowRole->position().x;
    // With the target at x 900 the hero has arrived once past 700. A monster behind the hero meets
    // this at once.
    if (const auto target = target_.lock(); target && heroX > target->position().x - kApproachDistance) {
        approachLock_ = false;
        // Set before executeNext(), because the step that begins there may need to clear it again.
        waitForClear_ = true;
        target_.reset();
        lockControls(ControlCode::Nothing);
        executeNext();
    }
    if (!approachLock_ || waitForClear_ || !target_.expired()) return;

    // The lock stays on until a monster is there, since a wave takes a moment to appear.
    float nearest = kFarthestTarget;
    // With the hero at 500 and monsters at 1400 and 900, the distances are 900 and then 400, so
    // the second one becomes the target.
    for (const auto& monster : monsterVec) {
        if (monster->position().x - heroX >= nearest) continue;
        nearest = monster->position().x - heroX;
        target_ = monster;
        approachLock_ = false;
    }
}

// ---- The two stages of the ending

void TiroBattleScene::successBattle() {
    // The first call decides the battle and starts the ending. A later one does nothing until the
    // offer is answered, and then shows the result a single time.
    if (decideBattle()) {
        battleResult = kBattleWon;
        reportTutorial("4_boss", "0");
        hpZeroDie();
    } else if (offerAnswered_ && !std::exchange(resultShown_, true)) {
        // Paid only now, once the lent set has gone back or been kept, and with nothing to wait for.
        keepStageResult(true);
        endBattleLayer();
    }
}

// Passes false to unwear(), since true would start the result while the scene is leaving.
void TiroBattleScene::onExit() {
    // The set is only lent until the offer is answered: left any other way, even by quitting the game, it goes back.
    if (!offerAnswered_) unwear(false);
    ScriptedBattle::onExit();
}

void TiroBattleScene::hpZeroDie() {
    // This event is for a fall that comes here directly, before the battle is decided.
    if (battleState != BATTLE_OVER) reportTutorial("4_boss", "2");
    decideBattle();
    resumeTrigger(this);
    // The delays add up to 1.7 seconds: 1 here, 0.1 inside showItem() for the panel to grow, and
    // 0.6 before the offer.
    runAfter(1, [this] { showItem([this] { runAfter(0.6f, [this] { showBuyPanel(); }); }); });
}

}  // namespace pelmora
