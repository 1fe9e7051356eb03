// A fighter's action states: which may follow which, and what ends each.
#include <algorithm>

#include "battle/BattleUtil.h"
#include "battle/fighters/PersonBase.h"
#include "battle/scenes/BattleSceneBase.h"
#include "config/tables/PersonConfig.h"
#include "shell/services/AudioResource.h"

using namespace engine;

namespace pelmora {

namespace {

template <class... States>
constexpr bool isOneOf(KActionType state, States... states) {
    return ((state == states) || ...);
}

}  // namespace

bool PersonBase::isActionCanChuange(KActionType next) const {
    // Hits, death and victory may interrupt any state; only the lock in changeAction holds them
    // back.
    if (isOneOf(next, ACTION_BEHIT1, ACTION_BEHIT2, ACTION_BEHIT_DOWN, ACTION_BEHIT_FLY, ACTION_DIE, ACTION_WIN)) {
        return true;
    }
    switch (action_) {
        case ACTION_NONE:
            return true;
        case ACTION_STANDY:
            return isOneOf(next, ACTION_RUN, ACTION_JUMP_UP, ACTION_JUMP_FLY, ACTION_ATTACK, ACTION_SKILL);
        case ACTION_RUN:
            return isOneOf(next, ACTION_STANDY, ACTION_JUMP_UP, ACTION_JUMP_FLY, ACTION_ATTACK, ACTION_SKILL);
        case ACTION_JUMP_UP:
            return isOneOf(next, ACTION_JUMP_FLY, ACTION_JUMP_UP_AGAIN, ACTION_JUMP_ATTACK);
        case ACTION_JUMP_FLY:
            return isOneOf(next, ACTION_JUMP_UP_AGAIN, ACTION_JUMP_DOWN, ACTION_JUMP_ATTACK);
        case ACTION_JUMP_UP_AGAIN:
            return isOneOf(next, ACTION_JUMP_UP_AGAIN, ACTION_JUMP_FLY_AGAIN, ACTION_JUMP_ATTACK);
        case ACTION_JUMP_FLY_AGAIN:
            return isOneOf(next, ACTION_JUMP_DOWN, ACTION_JUMP_ATTACK);
        case ACTION_JUMP_DOWN:
            // Running may cut the landing short. Otherwise LastFrameCallBack ends it by a forced
            // stand, which does not ask this table.
            return next == ACTION_RUN;
        case ACTION_ATTACK:
            return isOneOf(next, ACTION_ATTACK, ACTION_SKILL);
        case ACTION_BEHIT_DOWN:
        case ACTION_BEHIT_FLY:
            return next == ACTION_DOWN;
        case ACTION_DOWN:
            return next == ACTION_GETUP;
        case ACTION_JUMP_ATTACK:
            return next == ACTION_JUMP_ATTACK;
        // States without a case, such as ACTION_SKILL, ACTION_BEHIT1 and ACTION_GETUP, let nothing
        // but the interruptions above follow. They end through a forced stand.
        default:
            return false;
    }
}

bool PersonBase::changeAction(KActionType next) {
    // A refusal changes nothing, so callers can simply try a state and look at the result.
    if (actionLocked_ || !isActionCanChuange(next)) return false;
    // A blow cut short, in the air as on the ground, must neither land nor steer the fighter any more.
    if (action_ == ACTION_ATTACK || action_ == ACTION_JUMP_ATTACK) cleanAttack();
    action_ = next;
    // Leave to turn belongs to the action that has just ended.
    mayTurn_ = false;
    return true;
}

bool PersonBase::enter(KActionType next, const std::string& animation, bool loop) {
    // The animation starts only on a real change. Asking for "run" in each frame therefore does
    // not restart the loop, because running may not follow itself.
    if (!changeAction(next)) return false;
    allActionPlay(animation, loop);
    return true;
}

void PersonBase::stopMoving() {
    // speed.y is kept, so a fighter stopped in the air goes on falling.
    speed.x = 0;
    speedAdd = {0, 0};
}

void PersonBase::attackEndAction() {
    // The state is written directly, past both the lock and the table, since a skill or a reaction
    // has no permitted way back to standing.
    action_ = ACTION_STANDY;
    allActionPlay("standy", true);
    stopMoving();
    nowAttack_ = nullptr;
    mayTurn_ = false;
}

void PersonBase::forcedActionStandy() {
    attackEndAction();
    queuedAttack_ = nullptr;
}

bool PersonBase::actionStandy() {
    // Of the named states only running leads here, so releasing the direction key cannot break off
    // a blow.
    if (!enter(ACTION_STANDY, "standy", true)) return false;
    stopMoving();
    return true;
}

bool PersonBase::actionJumpUp() {
    if (!enter(ACTION_JUMP_UP, "jump_up")) return false;
    leap();
    return true;
}

bool PersonBase::actionJumpUpAgain() {
    if (!enter(ACTION_JUMP_UP_AGAIN, "jump_up_again")) return false;
    leap();
    addDoubleJumpDust();
    return true;
}

void PersonBase::leap() {
    // The speed is replaced, not added to: with a jump speed of 500, a second jump starts at 500
    // even from a fall at -300.
    speed.y = jumpSpeed_;
    speedAdd = {0, 0};
    playSound("mp3/jump");
}

bool PersonBase::touchDown(KActionType next, const std::string& animation) {
    if (!enter(next, animation)) return false;
    stopMoving();
    addYan1Effect();
    return true;
}

bool PersonBase::actionDie() {
    // Death borrows the knock-down animation. LastFrameCallBack goes by the state and not the
    // animation, so the fighter does not get up again.
    if (!enter(ACTION_DIE, "behit_down")) return false;
    stopMoving();
    return true;
}

bool PersonBase::actionAttack(int number) {
    if (!enter(ACTION_ATTACK, "attack" + std::to_string(number))) return false;
    // Each blow starts unsteered; moveRun moves the fighter during it only once mayMove_ is set.
    mayMove_ = false;
    return true;
}

bool PersonBase::actionSkill(int number) {
    if (!enter(ACTION_SKILL, "skill" + std::to_string(number))) return false;
    mayMove_ = false;
    return true;
}

bool PersonBase::actionJumpAttack(int number, bool loop) {
    return enter(ACTION_JUMP_ATTACK, "jump_attack" + std::to_string(number), loop);
}

void PersonBase::moveRun(int direction) {
    if (actionLocked_) speed.x = 0;
    if (runSpeed_ == 0 || actionLocked_) {
        actionStandy();
        return;
    }

    // Non-null only when the blow under way allows steering and still has a movement step to
    // steer.
    const Move_t* steeredStep = isStriking() && mayMove_ ? pendingMove() : nullptr;
    const auto way = static_cast<float>(direction);
    if (direction == 0) {
        actionStandy();
        // A runner has been stopped by actionStandy already; this also ends the sideways drift of
        // a jump or a steered step.
        if (isJumping() || steeredStep) speed.x = 0;
    } else if (actionRun() || action_ == ACTION_RUN || isJumping()) {
        setUnitFlipX(direction < 0);
        // Set after the flip, which negates speed.x: running left at 200 must end as -200,
        // whichever way the fighter faced before.
        speed.x = way * runSpeed_;
        // Pressing down as fast as it runs keeps a fighter on a slope.
        if (action_ == ACTION_RUN) speed.y = -runSpeed_;
    } else if (isStriking() && nowAttack_) {
        // Without a steered step, a striking fighter can at most turn, and setUnitFlipX decides on
        // that.
        setUnitFlipX(direction < 0);
        if (steeredStep) speed.x = way * steeredStep->speed.x;
    }
}

bool PersonBase::jumpClick() {
    // During the second jump this falls to actionJumpUp, which the table refuses there, so there
    // is no third.
    return isOneOf(action_, ACTION_JUMP_UP, ACTION_JUMP_FLY) ? actionJumpUpAgain() : actionJumpUp();
}

void PersonBase::updateAction(float dt) {
    switch (action_) {
        case ACTION_STANDY:
        case ACTION_RUN:
            // Stepping off an edge goes straight to falling, without a leap. Fixtures may stand in
            // the air.
            if (!onLand && kind_ != UNIT_FIXTURE) actionJumpFly();
            break;
        case ACTION_JUMP_UP:
            if (speed.y <= 0) actionJumpFly();
            break;
        case ACTION_JUMP_UP_AGAIN:
            if (speed.y <= 0) actionJumpFlyAgain();
            break;
        case ACTION_JUMP_FLY:
        case ACTION_JUMP_FLY_AGAIN:
            if (!onLand) break;
            actionJumpDown();
            // This must follow actionJumpDown, whose stopMoving clears speedAdd and leaves speed.y
            // as the fall had it.
            speed.y = -runSpeed_;
            break;
        case ACTION_BEHIT1:
        case ACTION_BEHIT2:
            if (reactionTimeIsUp(dt)) forcedActionStandy();
            break;
        case ACTION_BEHIT_FLY:
            // While bounceOffGround reports another bounce, the fighter stays in flight and lies
            // down only after the last one.
            if (onLand && !bounceOffGround()) actionDown();
            break;
        case ACTION_DOWN:
            if (reactionTimeIsUp(dt)) actionGetUp();
            break;
        case ACTION_JUMP_ATTACK:
            // A looping jump attack ends on landing; the others run to their last frame.
            if (onLand && nowAttack_ && nowAttack_->loopToEnd == 1) finishJumpAttack();
            break;
        default:
            break;
    }
    if (onLand) airAttackUsed_ = false;
}

bool PersonBase::reactionTimeIsUp(float dt) {
    // Clamping makes the exact test for 0 reliable. With dt 0.25 at half pace, a reaction of 0.5
    // seconds loses 0.125 a frame and is up on the fourth. One of 0 is up at once.
    reactionTime_ = std::max(reactionTime_ - dt * battle().getNowSlowNum(), 0.0f);
    return reactionTime_ == 0;
}

void PersonBase::LastFrameCallBack() {
    switch (action_) {
        case ACTION_JUMP_DOWN:
        case ACTION_GETUP:
            forcedActionStandy();
            break;
        case ACTION_ATTACK:
            if (kind_ == UNIT_ARROW) {
                // A projectile ends with its attack instead of returning to a stand.
                burst();
                break;
            }
            finishAttack();
            // finishAttack keeps the queued attack and leaves the fighter standing, a state from
            // which the combo's next blow may start.
            if (queuedAttack_) attack();
            break;
        case ACTION_BEHIT_DOWN:
            actionDown();
            break;
        case ACTION_DIE:
            if (kind_ == UNIT_HERO) {
                // A hero is marked at once; others blink for 1.5 seconds first and stay on the map
                // meanwhile.
                wantsRemoval_ = true;
            } else {
                run(act::sequence(act::blink(1.5f, 5), act::call([this] { wantsRemoval_ = true; })));
            }
            break;
        case ACTION_SKILL:
            // The skill's end is reported first, because finishAttack clears nowAttack_.
            if (nowAttack_ && nowAttack_->isSkill) skillEnd(nowAttack_->ID);
            finishAttack();
            break;
        case ACTION_JUMP_ATTACK:
            if (nowAttack_ && nowAttack_->loopToEnd == 1) {
                // Still in the air, so the looping attack starts over; updateAction ends it on
                // landing.
                jumpAttackAgain(*nowAttack_);
            } else {
                finishJumpAttack();
            }
            break;
        default:
            break;
    }
}

void PersonBase::finishAttack() {
    cleanAttack();
    attackEndAction();
}

// The fighter stands, even in the air, and no jump attack can start from there: a queued one is lost.
void PersonBase::finishJumpAttack() {
    finishAttack();
    queuedAttack_ = nullptr;
}

}  // namespace pelmora
