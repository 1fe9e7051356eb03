/*
 * Drives computer-controlled fighters by walking a decision tree from the config and acting on the
 * policy it ends in. Each update thinks first and then steps the fighter, so a decision takes
 * effect in the same update. Thinking picks a target, follows JUDGE nodes to a POLICY node, draws
 * one of its policies by chance and carries it out. Some policies set a wait in thinkFrames_,
 * which holds off the next decision.
 */
#include "battle/fighters/AIPersonBase.h"

#include <cmath>

#include "battle/BattleUtil.h"
#include "battle/fighters/RoleSprite.h"
#include "battle/scenes/BattleSceneBase.h"
#include "engine/core/Numbers.h"

using namespace engine;

namespace pelmora {

namespace {

enum JudgeType { kHasNoTarget = 1, kSeesNoTarget = 2, kIsFar = 3, kIsHealthy = 4, kAlways = 5, kIsUnprovoked = 6 };
enum PolicyResult { kStand = 1, kApproach = 2, kRetreat = 3, kAttack = 4, kUseSkill = 5 };

constexpr int kRootNode = 1;
constexpr float kAssumedHealth = 100;
constexpr AIPolicy_t kDefaultPolicy;

const AIPolicy_t& drawPolicy(const TreeNode_t& node) {
    // The draw is from 0 to 99, with each range's start included and its end left out. With ranges
    // 0 to 30 and 30 to 100, a draw of 30 takes the second. A draw that falls in a gap gets the
    // default policy.
    const int drawn = roll(100);
    for (const AIPolicy_t& policy : node.policies) {
        if (policy.randStart <= drawn && drawn < policy.randEnd) return policy;
    }
    return kDefaultPolicy;
}

}  // namespace

bool AIPersonBase::setPersonID(int aiID, int personID, KUnitType kind, KCampType side, BattleSceneBase* battle) {
    setAiTree(aiID);
    return setPersonID(personID, kind, side, battle);
}

void AIPersonBase::setAiTree(int id) {
    tree_ = ActionAIConfig::sharedInstance()->getAITreeConfig(id);
}

void AIPersonBase::update(float dt) {
    updateAI(dt);
    updatePerson(dt);
    updateFootCircle();
}

void AIPersonBase::updateAI(float) {
    // Being hit, lying or dying stops both thinking and the countdown below, since those actions
    // are numbered above ACTION_ATTACK. Skills are too, but are let through. The null check also
    // protects nodeOf, which reads tree_ unchecked.
    if (!tree_ || (action() > ACTION_ATTACK && action() != ACTION_SKILL)) return;
    if (thinkFrames_ > 0) {
        thinkFrames_ -= battle().getNowSlowNum();
        // The update that uses up the wait still returns here, so the decision comes one update
        // later.
        return;
    }

    const bool fighting = battle().battleState == BATTLE_FIGHTING;
    const PersonBase* target = chooseTarget();
    if (!target) {
        // With nothing to fight, the player's side makes for the next door.
        moveRun(side() == CAMP_PLAYER && fighting ? 1 : 0);
    } else if (fighting) {
        carryOut(checkAINode(nodeOf(kRootNode), *target), *target);
    }
}

const PersonBase* AIPersonBase::chooseTarget() const {
    // The player's side goes for the nearest living monster, and everyone else for the hero now
    // being played.
    return side() == CAMP_PLAYER ? nearestMonster(false) : battle().nowRole;
}

const PersonBase* AIPersonBase::nearestMonster(bool evenDead) const {
    const PersonBase* nearest = nullptr;
    int least = 0;
    for (const auto& monster : battle().monsterVec) {
        if (!evenDead && monster->isDead()) continue;
        const int distance = truncateToInt(std::abs(monster->position().x - position().x));
        // Distances count along x only and in whole units. On a tie the monster earlier in the
        // list stays chosen.
        if (nearest && distance >= least) continue;
        nearest = monster.get();
        least = distance;
    }
    return nearest;
}

const AIPolicy_t& AIPersonBase::checkAINode(const TreeNode_t* node, const PersonBase& target) {
    // A walk longer than the tree has nodes is going round in circles.
    for (std::size_t left = tree_ ? tree_->nodes.size() : 0; node && node->nodeType == "JUDGE" && left > 0; --left) {
        node = judge(*node, target);
    }
    // A missing node, an unknown type or a walk cut short while still on a JUDGE node all end in
    // the default policy.
    return node && node->nodeType == "POLICY" ? drawPolicy(*node) : kDefaultPolicy;
}

const TreeNode_t* AIPersonBase::nodeOf(int id) const {
    const auto found = tree_->nodes.find(id);
    return found == tree_->nodes.end() ? nullptr : &found->second;
}

const TreeNode_t* AIPersonBase::childOf(const TreeNode_t& node, std::size_t index) const {
    return index < node.judges.size() ? nodeOf(node.judges[index].childId) : nullptr;
}

const TreeNode_t* AIPersonBase::judge(const TreeNode_t& node, const PersonBase& target) {
    const bool isFar = std::abs(target.position().x - position().x) > node.judgeParame;
    bool holds = false;
    switch (node.judgeType) {
        case kHasNoTarget:
        case kSeesNoTarget:
            // There is a target whenever a judge runs, so neither of these holds and the second
            // child is taken.
            break;
        case kIsFar:
            holds = isFar;
            break;
        case kIsHealthy:
            holds = kAssumedHealth >= node.judgeParame;
            break;
        case kAlways:
            holds = true;
            break;
        case kIsUnprovoked:
            // Once the target has come within the node's distance the fighter stays provoked, even
            // if the target moves away again.
            provoked_ = provoked_ || !isFar;
            holds = !provoked_;
            break;
        default:
            return nullptr;
    }
    const TreeNode_t* first = holds ? childOf(node, 0) : nullptr;
    // A missing first child falls through to the second, which may be null too and then ends the
    // walk.
    return first ? first : childOf(node, 1);
}

void AIPersonBase::carryOut(const AIPolicy_t& policy, const PersonBase& target) {
    const int toward = target.position().x >= position().x ? 1 : -1;
    switch (policy.policyResult) {
        case kStand:
            // The wait begins only if the stand was accepted; otherwise the tree is asked again at
            // the next update.
            if (actionStandy()) thinkFrames_ = policy.parame;
            break;
        case kApproach:
            moveRun(toward);
            thinkFrames_ = policy.parame;
            break;
        case kRetreat:
            // updateAI also thinks during attacks and skills, and a retreat must not break those
            // off.
            if (action() > ACTION_JUMP_DOWN) break;
            moveRun(-toward);
            thinkFrames_ = policy.parame;
            break;
        case kAttack:
            moveRun(toward);
            // Here the parameter is an attack number and for kUseSkill a skill number, while the
            // moving and standing policies read it as a wait. Neither of these two sets a wait.
            attackParame(truncateToInt(policy.parame));
            break;
        case kUseSkill:
            moveRun(toward);
            // When the skill is refused, a fighter that fights like a hero strikes an ordinary
            // blow instead, and others just keep running.
            if (!skill(truncateToInt(policy.parame)) && fightsLikeHero()) attackClick();
            break;
        default:
            break;
    }
}

}  // namespace pelmora
