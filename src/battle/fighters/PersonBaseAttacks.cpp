// A fighter's attacks: combos, skills, the steps it takes during them and the window in which they hit.
#include <fmt/format.h>

#include "battle/BattleUtil.h"
#include "battle/fighters/RoleSprite.h"
#include "battle/scenes/BattleSceneBase.h"
#include "battle/world/BattleMap.h"
#include "config/tables/PersonConfig.h"
#include "engine/core/Log.h"
#include "shell/services/AudioResource.h"

using namespace engine;

namespace pelmora {

namespace {

// Steps in the attack tables are measured in frames at this rate, so updateMove multiplies seconds
// by 40 before comparing with a step's frame.
constexpr float kFramesPerSecond = 40;

const Attack_t* findAttack(const std::map<int, Attack_t>& attacks, int number) {
    const auto found = attacks.find(number);
    return found == attacks.end() ? nullptr : &found->second;
}

// A transformed fighter loses skills 1, 2, 3 and kJumpSkill, while kTransformedSkill is refused to
// a fighter that is not transformed.
bool suitsBody(int skill, bool transformed) {
    if (!transformed) return skill != kTransformedSkill;
    return skill != 1 && skill != 2 && skill != 3 && skill != kJumpSkill;
}

}  // namespace

// The click is remembered even if no attack starts, because the "needClickAttack" event later
// checks it to decide whether the combo goes on. In the air, airAttackUsed_ is set only when the
// jump attack was accepted, so a refused one may be tried again.
void PersonBase::attackClick() {
    attackClicked_ = true;
    if (action_ == ACTION_JUMP_ATTACK) {
        jumpAttack();
    } else if (action_ == ACTION_ATTACK || onLand) {
        attack();
    } else if (!airAttackUsed_) {
        airAttackUsed_ = jumpAttack();
    }
}

bool PersonBase::attack() {
    return chainAttack(person_->attacks, ACTION_ATTACK);
}

bool PersonBase::jumpAttack() {
    return chainAttack(person_->jumpAttacks, ACTION_JUMP_ATTACK);
}

// While the fighter is already in this state, a press only queues the attack numbered one higher.
// During attack 1 the first press queues attack 2 and returns true, and a second press returns
// false because the queue holds one entry. From any other state the queued attack starts, or
// attack 1 if nothing is queued.
bool PersonBase::chainAttack(const AttackMap& attacks, KActionType state) {
    if (action_ == state) {
        if (queuedAttack_ || !nowAttack_) return false;
        queuedAttack_ = findAttack(attacks, nowAttack_->ID + 1);
        return queuedAttack_ != nullptr;
    }

    const Attack_t* next = queuedAttack_ ? queuedAttack_ : findAttack(attacks, 1);
    // Cleared before the action is asked for, so if the action is refused the combo starts over
    // from attack 1.
    queuedAttack_ = nullptr;
    if (!next || !(state == ACTION_ATTACK ? actionAttack(next->ID) : actionJumpAttack(next->ID, false))) return false;
    beginAttack(*next);
    return true;
}

bool PersonBase::attackParame(int number) {
    if (action_ == ACTION_ATTACK) return false;
    const Attack_t* next = expectAttack(person_->attacks, number, "attack");
    if (!next || !actionAttack(number)) return false;
    beginAttack(*next);
    queuedAttack_ = nullptr;
    return true;
}

bool PersonBase::jumpAttackAgain(const Attack_t& attack) {
    if (!actionJumpAttack(attack.ID, false)) return false;
    beginAttack(attack);
    return true;
}

// The cooldown, magic and body checks come first, and skillSuccess runs only once the action has
// been accepted, so a refused skill never reaches it.
bool PersonBase::skill(int number) {
    if (!isReadyCD(number) || !isEnoughMagic(number) || !suitsBody(number, transformed_)) return false;
    const Attack_t* next = expectAttack(person_->skillAttacks, number, "skill");
    if (!next || !actionSkill(number)) return false;
    queuedAttack_ = nullptr;
    skillSuccess(number);
    beginAttack(*next);
    // A click made before the skill must not count as the click that a "needClickAttack" event in
    // the skill's animation asks for.
    attackClicked_ = false;
    return true;
}

const Attack_t* PersonBase::expectAttack(const AttackMap& attacks, int number, std::string_view what) const {
    const Attack_t* attack = findAttack(attacks, number);
    if (!attack) logMissing(what, fmt::format("{} of body {}", number, personID_));
    return attack;
}

// The order matters: cleanAttack sets nowAttack_ to null, so it must run before setNowAttack, and
// setAttackActiveAttrs reads nowAttack_, so it must run last.
void PersonBase::beginAttack(const Attack_t& attack) {
    stopMoving();
    cleanAttack();
    setNowAttack(&attack);
    setAttackActiveAttrs();
}

void PersonBase::setNowAttack(const Attack_t* attack) {
    nowAttack_ = attack;
    if (attack) playSound(attack->startMusic);
}

void PersonBase::cleanAttack() {
    nowAttack_ = nullptr;
    moveIndex_ = 0;
    moveFrames_ = 0;
    // beginSwing increments this before use, so -1 makes the first swing use action 0.
    hitIndex_ = -1;
    hitWindowOpen_ = false;
    victims_.clear();
    hitCount_ = 0;
}

const Move_t* PersonBase::pendingMove() const {
    return nowAttack_ && moveIndex_ < nowAttack_->moves.size() ? &nowAttack_->moves[moveIndex_] : nullptr;
}

void PersonBase::updateMove(float dt) {
    const float slow = battle().getNowSlowNum();
    if (const Move_t* step = pendingMove()) {
        // A step's speed is applied once, as the step starts, with x mirrored by the facing at
        // that moment. y is the same for both facings.
        if (moveFrames_ == 0) {
            speed = step->speed * Vec2(forward(), 1);
            speedAdd = step->speedAdd * Vec2(forward(), 1);
        }
        // At normal speed a dt of 0.025 adds about one frame. With a slow factor of 0 the step
        // does not advance.
        moveFrames_ += slow * dt * kFramesPerSecond;
        if (moveFrames_ > step->frame) {
            stopMoving();
            moveFrames_ = 0;
            ++moveIndex_;
        }
    }

    // The push is counted in updates scaled by slow motion, not in seconds. When it runs out,
    // speedAdd is cleared once, and kPushIdle then keeps this branch from clearing it again on
    // later updates.
    if (pushFrames_ > 0) pushFrames_ -= slow;
    if (pushFrames_ <= 0 && pushFrames_ > kPushIdle) {
        speedAdd = {0, 0};
        pushFrames_ = kPushIdle;
    }
    setBehitRect();
}

// Null before the first swing and when there have been more swings than actions, so callers must
// test the result.
const Action_t* PersonBase::currentHit() const {
    if (!nowAttack_ || hitIndex_ < 0 || hitIndex_ >= std::ssize(nowAttack_->actions)) return nullptr;
    return &nowAttack_->actions[hitIndex_];
}

// Each swing moves on to the attack's next action and forgets the earlier victims, so one attack
// can hit the same target once per swing.
void PersonBase::beginSwing() {
    victims_.clear();
    hitCount_ = 0;
    ++hitIndex_;
    hitWindowOpen_ = true;
    if (const Action_t* hit = currentHit()) playSound(hit->music);
}

void PersonBase::updateAttack(float) {
    const Action_t* hit = currentHit();
    if (!hit || !hitWindowOpen_) return;
    if (hit->arrowID >= 1) {
        // The window would otherwise stay open for further updates, and each of them would launch
        // another arrow.
        hitWindowOpen_ = false;
        battle().creatArrowByID(hit->arrowID, *this);
        return;
    }

    const int hitsBefore = hitCount_;
    if (side_ == CAMP_PLAYER) {
        // The second group is tried only if the first did not use up the victim limit.
        if (strikeAll(battle().monsterVec)) strikeAll(battle().kind8Vec);
    } else if (side_ == CAMP_ENEMY && battle().nowRole) {
        strike(*battle().nowRole);
    }
    // The sound and the shake happen at most once per update, however many targets were struck in
    // it.
    if (hitCount_ <= hitsBefore) return;
    playSound(hit->beHitMusic);
    if (hit->shake.x > 0) battle().battleMap->cfShakeAction(hit->shake);
}

// This and `strike` are false once the fighter has had all the victims it may.
bool PersonBase::strikeAll(const Fighters& targets) {
    for (const auto& target : targets) {
        if (!strike(*target)) return false;
    }
    return true;
}

bool PersonBase::strike(PersonBase& target) {
    // A maxVictims_ of 0 or less means no limit. With a limit of 2, the two hits land normally,
    // and it is the next call that bursts, whether or not its target is within reach.
    if (maxVictims_ > 0 && hitCount_ >= maxVictims_) {
        burst();
        return false;
    }
    if (beAttack(target, false)) ++hitCount_;
    return true;
}

}  // namespace pelmora
