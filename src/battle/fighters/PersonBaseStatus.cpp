// What lingers on a fighter: timed buffs, and the stun and freeze that lock its action.
#include <algorithm>
#include <cstdlib>

#include "battle/BattleUtil.h"
#include "battle/fighters/PersonBase.h"
#include "battle/hud/BattleHPBar.h"
#include "battle/scenes/BattleSceneBase.h"
#include "config/tables/DebrisConfig.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace pelmora {

namespace {

constexpr Attr kStun = Attr::EFef1;
constexpr Attr kFreeze = Attr::EFef2;
constexpr int kSecondsBetweenTicks = 2;
constexpr int kStatusZ = 10000;
constexpr int kStatusWidthTag = 1;  // the child of an effect's layout that gives its width

}  // namespace

// Buffs on one attribute merge into one entry. With the same sign, the larger value and the longer
// time are kept separately: 100 with 5 seconds left, joined by 150 for 3 seconds, becomes 150 for
// 5 seconds. A value of the opposite sign replaces both.
void PersonBase::addBuff(const AttrMap& bonuses, int seconds) {
    for (const auto& [key, bonus] : bonuses) {
        const int value = bonus.getInt();
        if (value == 0) continue;
        const auto [entry, isNew] = buffs_.try_emplace(key);
        BuffAttr_t& buff = entry->second;
        const int old = buff.value.getInt();
        const bool replaces = isNew || (old < 0) != (value < 0);
        if (replaces || std::abs(value) > std::abs(old)) buff.value.setInt(value);
        if (replaces || static_cast<float>(seconds) > buff.time) buff.time = static_cast<float>(seconds);
        // Equal to the whole seconds left, so an hp buff pays its next tick almost at once.
        buff.nextTick = truncateToInt(buff.time);
    }
}

// Time runs with the battle's slow motion, so buffs stand still while the battle does. An hp buff
// of 6 seconds pays when its time falls to 6, 4, 2 and 0.
void PersonBase::updateBuff(float dt) {
    if (buffs_.empty()) return;
    const float step = battle().getNowSlowNum() * dt;
    for (auto& [key, buff] : buffs_) {
        buff.time -= step;
        if (key != Attr::hp || buff.time > static_cast<float>(buff.nextTick)) continue;
        buff.nextTick -= kSecondsBetweenTicks;
        changeHP(perMille(maxHealth(), buff.value.getInt()), false);
    }
    // Erased after the loop, so the tick due at time 0 is still paid and the loop's iterator stays
    // valid.
    std::erase_if(buffs_, [](const auto& entry) { return entry.second.time <= 0; });
    showBuffs();
}

void PersonBase::showBuffs() {
    if (hpBar_) hpBar_->setBuff(buffs_);
}

// A frozen fighter takes no new effect, and a freeze removes a running stun, so effects_ holds one
// effect at most. The duration comes from the attacker's attributes. Repeating a running stun
// never shortens it: with 3 seconds left, a new one of 2 changes nothing.
void PersonBase::effectBegin(Attr effect, const AttrMap& attacker) {
    if (isDead() || frozen_ || !body_->timeline().isPlaying()) return;
    const auto seconds = static_cast<float>(attacker.get(effect == kStun ? Attr::EFef1cd : Attr::EFef2cd));
    if (const auto running = effects_.find(effect); running != effects_.end()) {
        running->second = std::max(running->second, seconds);
        return;
    }

    if (effect == kFreeze) {
        for (const auto& [other, left] : effects_) removeStatusNode(other);
        effects_.clear();
    }
    effects_[effect] = seconds;
    showStatusEffect(effect);
    // Must come before the lock, which would refuse the change to standing.
    forcedActionStandy();
    actionLocked_ = true;
    setFrozen(effect == kFreeze);
}

void PersonBase::showStatusEffect(Attr effect) {
    const std::string effectName(attrName(effect));
    const auto node = make<Layout>("UnitAction/effect/" + effectName + ".csb");
    node->setName(effectName);
    addChild(node, kStatusZ);

    // A layout 200 wide on a body 100 wide is scaled by 150 / 200, or 0.75. The test on the next
    // line avoids a division by zero.
    const auto [narrower, wider] = std::minmax({node->need(kStatusWidthTag).size().width, behitRect_.width});
    if (wider > 0) node->setScale((narrower + 50) / wider);
    node->timeline().play("run", effect == kStun ? Loop::Yes : Loop::No);
    if (effect == kStun) node->setY(hpBar_ ? hpBar_->position().y + 20 : behitRect_.height + 10);
}

void PersonBase::removeStatusNode(Attr effect) {
    // The node is found by the name showStatusEffect gave it, so both must use attrName.
    if (Node* node = child(attrName(effect))) node->removeFromParent();
}

// Every layer holds still, or the weapon would sway on without the hand.
void PersonBase::setFrozen(bool frozen) {
    if (frozen == frozen_) return;
    frozen_ = frozen;
    followSlowMotion();
}

void PersonBase::updateEffect(float dt) {
    for (auto next = effects_.begin(); next != effects_.end();) {
        // The iterator moves on first, because effectEnd erases the entry it was on.
        const auto running = next++;
        running->second -= dt;
        if (running->second <= 0) effectEnd(running->first);
    }
}

// The effect is passed by value, because callers hand over the key of the very entry erased here.
// Lifting the lock without looking for other effects is right only while effects_ holds one at a
// time.
void PersonBase::effectEnd(Attr effect) {
    effects_.erase(effect);
    removeStatusNode(effect);
    actionLocked_ = false;
    if (effect != kFreeze) return;

    setFrozen(false);
    // Shards also fly when a frozen fighter dies, since beginDeath ends its effects through here.
    if (const auto* shards = DebrisConfig::getInstance()->getDebris(attrName(kFreeze))) {
        for (const std::string& shard : *shards) battle().creatDebris(shard + ".png", position());
    }
}

}  // namespace pelmora
