// What happens when a hit meets a fighter: whether it lands, its damage, the victim's reaction, and death.
#include <algorithm>

#include "battle/BattleUtil.h"
#include "battle/fighters/PersonBase.h"
#include "battle/hud/BattleHPBar.h"
#include "battle/loot/BehitEffectNode.h"
#include "battle/scenes/BattleSceneBase.h"
#include "config/tables/DropConfig.h"
#include "config/tables/ItemConfig.h"
#include "config/tables/PersonConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "config/tables/SkillConfig.h"
#include "config/values/Arithmetic.h"
#include "config/values/GameFormula.h"
#include "config/values/ToolUtil.h"
#include "db/records/DBRole.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Digits.h"
#include "shell/services/AudioResource.h"

using namespace engine;

namespace pelmora {

namespace {

// The values of "beHitType". A heavy hit is one of them plus kHeavy.
enum Reaction { kNoReaction = 0, kFlinch = 1, kStagger = 2, kKnockDown = 3, kThrow = 4 };
constexpr int kHeavy = 10;

constexpr float kOffScreenReach = 100;  // added to a body's width
constexpr int kHitEffectZ = 9;
constexpr int kHealingZ = 11;

// Hits that are not heavy deal damage to these kinds but get no reaction from them; see
// reactionTo.
bool isSturdy(KUnitType kind) {
    return kind == UNIT_HERO || kind == UNIT_ELITE || kind == UNIT_BOSS || kind == UNIT_RIVAL;
}

// The chance rises with the rating but never reaches certainty. A rating of 2500 gives a weight of
// 50 and a chance of 50 / 250, or 20 percent; a rating of 10000 gives 200 / 400, or 50 percent.
bool rollCritical(int rating) {
    const float weight = 0.02f * static_cast<float>(rating);
    const float chance = weight / (weight + 200);
    return chance * 10000 > static_cast<float>(roll(10000));
}

}  // namespace

// Here this fighter is the attacker and target the victim. The result tells whether the hit
// landed, which strike counts. With force set, only the overlap of the rectangles is skipped; the
// target must still be open to the hit, on screen and not yet struck in this swing.
bool PersonBase::beAttack(PersonBase& target, bool force) {
    const Action_t* hit = currentHit();
    if (!hit || !target.isOpenTo(*hit)) return false;
    if (!force && !(attackRectNode_ && getAttackRect().intersects(target.behitRect_))) return false;
    if (std::ranges::find(victims_, target.serial_) != victims_.end() || !target.isOnScreen()) return false;

    addAngry(1);
    // An arrow pushes the way it faces; any other attacker pushes the target away from itself. An
    // attacker at x 300 pushes a target at x 200 to the left.
    const bool pushLeft = kind_ == UNIT_ARROW ? facesLeft_ : position().x > target.position().x;
    // The reaction comes before the damage, so that on a killing blow the death state is set after
    // it and not replaced by a flinch. A transformed target skips the reaction but still takes the
    // damage.
    if (!target.transformed_) target.beHit(*hit, pushLeft, *this);
    victims_.push_back(target.serial_);
    battle().setSlowNum(hit->slowNum.x, hit->slowNum.y);
    target.showHitEffect(*hit);

    dealDamage(target, *hit, nowAttack_->battleType);
    if (target.kind_ != UNIT_HERO) battle().addHitNum(1);
    inflictStatusEffect(target);
    return true;
}

// A fighter that is falling, lying or getting up can be hit only by actions whose canAttackOnLand
// is 1.
bool PersonBase::isOpenTo(const Action_t& hit) const {
    if (!canBeHit_ || isDead() || !behitRectNode_) return false;
    const bool isDown = action_ == ACTION_BEHIT_DOWN || action_ == ACTION_DOWN || action_ == ACTION_GETUP;
    return !isDown || hit.canAttackOnLand == 1;
}

bool PersonBase::isOnScreen() const {
    const Vec2 feet = toWorld({0, 0});
    // The reach is split between both sides: a body 80 wide is tested as 180, which is 90 to each
    // side of its feet.
    const float width = bodyRect.width + kOffScreenReach;
    return Rect{feet.x - width / 2, feet.y, width, bodyRect.height}.intersects(Rect::of({}, windowSize()));
}

void PersonBase::showHitEffect(const Action_t& hit) {
    if (hit.effectPath.empty()) return;
    const auto spark = BehitEffectNode::create(hit.effectPath);
    spark->setRotation(static_cast<float>(roll(360)));
    spark->setScale(static_cast<float>(20 + roll(10)) / 30);
    spark->setY(behitRect_.height * 0.8f);
    addChild(spark, kHitEffectZ);
}

// The attacker's side comes from activeAttrs_, the values fixed when the attack began, while the
// target's are read now. A raw value of 120 with a ratio of 0.5 gives 60, or 120 on a critical
// hit. The minimum of 1 applies before the doubling, so a critical hit deals at least 2.
void PersonBase::dealDamage(PersonBase& target, const Action_t& hit, int element) {
    const int raw = truncateToInt(GameFormula::BattleAttackFormula(activeAttrs_, target.bodyAttrs(), element));
    int damage = std::max(truncateToInt(static_cast<float>(raw) * hit.ratio), 1);
    const bool crit = rollCritical(activeAttrs_.get(Attr::crit));
    if (crit) damage = cappedProduct(damage, 2);
    target.changeHP(-damage, crit);
    // Adds up the damage dealt, including any beyond the health the target had left.
    attackValue_ = cappedSum(attackValue_, damage);
}

// At most one effect comes from a hit: the second is rolled only if the first has no chance or
// fails its roll.
void PersonBase::inflictStatusEffect(PersonBase& target) {
    for (const Attr effect : {Attr::EFef1, Attr::EFef2}) {
        const int chance = activeAttrs_.get(effect);
        if (chance == 0 || roll(100) > chance) continue;
        target.effectBegin(effect, activeAttrs_);
        return;
    }
}

int PersonBase::getAttackValue() const {
    return std::max(attackValue_, 0);
}

bool PersonBase::beHit(const Action_t& hit, bool pushLeft, const PersonBase& attacker) {
    addAngry(1);
    // Worked out before react, because it depends on the action the fighter is in now and react
    // may change that.
    const int reaction = reactionTo(hit, attacker);
    // Without a reaction, or if the action is refused, the fighter is not pushed either.
    if (!react(reaction)) return false;
    if (kind_ != UNIT_SCENERY) knockBack(hit, pushLeft, reaction == kKnockDown || reaction == kThrow);
    return true;
}

// A beHitType of 3 knocks down ordinary fighters and does nothing to sturdy ones, while 13 is
// heavy and knocks down both. Super armour ignores everything except a boss, whose hits become a
// plain flinch. A skill in progress is not interrupted by any hit.
int PersonBase::reactionTo(const Action_t& hit, const PersonBase& attacker) const {
    if (action_ == ACTION_SKILL || (superArmor_ && attacker.kind_ != UNIT_BOSS)) return kNoReaction;
    int reaction = superArmor_ ? kHeavy + kFlinch : hit.beHitType;
    if (reaction > kHeavy) {
        reaction -= kHeavy;
    } else if (isSturdy(kind_)) {
        return kNoReaction;
    }

    if (kind_ == UNIT_FIXTURE) return kFlinch;
    if (action_ == ACTION_BEHIT_FLY) return kThrow;  // a juggle
    if (kind_ == UNIT_SCENERY) return kFlinch;
    // A boss is never thrown from the ground; it staggers instead.
    return kind_ == UNIT_BOSS && reaction == kThrow ? kStagger : reaction;
}

bool PersonBase::react(int reaction) {
    switch (reaction) {
        case kFlinch:
            return actionBeHit1();
        case kStagger:
            return actionBeHit2();
        case kKnockDown:
            return actionBeHitDown();
        case kThrow:
            return actionBeHitFly();
        default:
            return false;
    }
}

void PersonBase::knockBack(const Action_t& hit, bool pushLeft, bool lifted) {
    // A fighter with a run speed of 0 is never pushed sideways, and the next line keeps a boss
    // from being pushed vertically.
    const float along = runSpeed_ == 0 ? 0.0f : pushLeft ? -1.0f : 1.0f;
    const Vec2 share{along, kind_ == UNIT_BOSS ? 0 : 1};
    speed = hit.beHitSpeed * share;
    speedAdd = hit.beHitSpeedAdd * share;
    if (lifted) setY(position().y + 1);
    reactionTime_ = hit.beHitDelayTime;
    // updateMove counts this down and clears speedAdd when it runs out.
    pushFrames_ = hit.frame;
}

// Changes health and shows the number: red damage is not distinguished here, only the sign, and a
// delta of 0 shows nothing. Damage numbers are scattered by up to about 50 each way so that quick
// hits do not cover one another.
void PersonBase::changeHP(int delta, bool crit) {
    if (isDead()) return;
    addHP(delta);
    if (delta < 0) {
        const int dx = 50 - roll(100);
        const int dy = 50 - roll(100);
        battle().creatHitNum(position() + Vec2(0, behitRect_.height) + Vec2(dx, dy), delta, crit);
    } else if (delta > 0) {
        showHealing(delta);
    }
}

void PersonBase::showHealing(int amount) {
    auto& number = add();
    number.setZ(kHealingZ);
    number.setY(behitRect_.height / 2);
    number.setScale(0.7f);
    addNumberDigits(number, resource("cpp_num1")).setText(ToolUtil::IntToString(amount));
    addNumberSign(number, resource("cpp_spriteframe_num_addHP"));
    number.run(act::sequence(
        act::together(act::moveBy(0.4f, {0, 50}), act::sequence(act::scaleTo(0.1f, 1.2f), act::scaleTo(0.3f, 0.7f))),
        act::delay(0.5f), act::removeSelf()));
}

// With 90 of 100 health, a delta of 30 gives 100. A sum below 1 becomes lowestHealth(), and death
// follows only if health() then reads 0, so a higher floor keeps the fighter alive. The bar and
// the listeners are told before death is handled.
void PersonBase::addHP(int delta) {
    if (isDead()) return;
    const int sum = cappedSum(health(), delta);
    baseAttrs_.set(Attr::hp, sum < 1 ? lowestHealth() : std::min(sum, maxHealth()));
    if (hpBar_) hpBar_->setHP(health());
    if (kind_ == UNIT_BOSS || kind_ == UNIT_RIVAL) postNotice(kBossHealthChanged);
    if (kind_ == UNIT_HERO) postNotice(kHeroHealthChanged);
    if (health() == 0) hpZeroDie();
}

// Returns true only for the first call of a death, so loot and notices are not repeated. Removing
// the skill effect also releases a battle this fighter was holding still.
bool PersonBase::beginDeath() {
    if (fallen_) return false;
    fallen_ = true;
    // A status effect's lock would refuse the dead state.
    while (!effects_.empty()) effectEnd(effects_.begin()->first);
    cleanAttack();
    removeSkillEffect();
    return true;
}

void PersonBase::riseAgain() {
    // With fallen_ cleared, the next death passes through beginDeath again.
    fallen_ = wantsRemoval_ = false;
    canBeHit_ = person_->unBeHit == 0;
    attackEndAction();
    addHP(maxHealth());
    actionGetUp();
}

void PersonBase::hpZeroDie() {
    if (!beginDeath()) return;
    if (kind_ == UNIT_HERO) {
        // A hero gets the dead state directly and is marked for removal at once, without the
        // actionDie the others go through.
        wantsRemoval_ = true;
        action_ = ACTION_DIE;
    } else {
        actionDie();
    }
    playSound(person_->dieMusic);
    dropLoot();
    postNotice(kFighterDied);
    if (kind_ == UNIT_BOSS && battle().bossClearsWave) battle().clearWaveMonster(*this);
}

void PersonBase::dropLoot() {
    const DropItems_t* outcome = dropLib_ ? dropLib_->roll() : nullptr;
    if (!outcome) return;
    for (const auto& [id, entry] : outcome->itemMap) {
        const ItemConfig_t* item = ItemConfig::sharedInstance()->expectItem(id);
        if (!item) continue;
        // What belongs to a hero drops only while that hero is in the team.
        const auto copies =
            item->owner < 1 ? 1 : std::ranges::count(DBRole::sharedInstance()->getRoleVecID(), item->owner);
        constexpr int kMostPieces = 500;  // each is a sprite
        // The limit applies to each item before the copies are multiplied: a count of 800 with one
        // copy drops 500 single pieces.
        for (auto left = std::min(entry.count.getInt(), kMostPieces) * copies; left > 0; --left) {
            battle().creatDrop(item, 1, position() + Vec2(0, 20), true);
        }
    }
}

const SkillLevel_t* PersonBase::skillLevel(int skill) const {
    const auto found = skillLevels_.find(skill);
    return found == skillLevels_.end() ? nullptr : found->second;
}

// Ratios come first, so the flat bonuses are not scaled by them. In thousandths, 200 with a ratio
// of 1500 becomes 300, and a flat 30 then makes it 330. A ratio of 0 means no change, not a result
// of 0.
AttrMap PersonBase::withSkillLevel(AttrMap attributes, const SkillLevel_t& level) {
    for (const auto& [key, ratio] : level.attr_ratio) {
        if (ratio.getInt() != 0) attributes.set(key, perMille(attributes.get(key), ratio.getInt()));
    }
    ToolUtil::AttrAdd(attributes, level.attr);
    ToolUtil::AttrAdd(attributes, level.effect);
    return attributes;
}

// Fixes the values for the attack that is starting, so a buff gained halfway through does not
// count until this runs again. Buffs are applied last and therefore scale the skill level's
// bonuses too.
void PersonBase::setAttackActiveAttrs() {
    activeAttrs_ = bodyAttrs();
    if (nowAttack_ && nowAttack_->isSkill && fightsLikeHero()) {
        if (const SkillLevel_t* level = skillLevel(nowAttack_->ID)) activeAttrs_ = withSkillLevel(activeAttrs_, *level);
    }
    for (const auto& [key, buff] : buffs_) {
        // A buff on hp is not a bonus to the attribute; updateBuff pays it out as healing or
        // damage over time.
        if (key == Attr::hp) continue;
        const int value = activeAttrs_.get(key);
        activeAttrs_.set(key, cappedSum(value, perMille(value, buff.value.getInt())));
    }
}

}  // namespace pelmora
