// The battle's frame, its clocks and its pause.
#include "battle/scenes/BattleSceneBase.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "battle/BattleUtil.h"
#include "battle/fighters/PetSprite.h"
#include "battle/fighters/RoleSprite.h"
#include "battle/hud/BattleMenu.h"
#include "battle/hud/BattleUI.h"
#include "battle/loot/BornEffectNode.h"
#include "battle/loot/DebrisSprite.h"
#include "battle/loot/DropBase.h"
#include "battle/world/BattleMap.h"
#include "battle/world/ObstaclesManager.h"
#include "config/tables/LanguageConfig.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Digits.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace pelmora {

namespace {

constexpr int kMenuTag = 100000;
constexpr int kMenuZ = 1000;
constexpr float kComboFrames = 60;
constexpr int kBlinkOpacity = 180;

// Weak, so that it does not keep a finished battle alive; entering a battle replaces it.
Weak<BattleSceneBase> currentBattle;

// By index, because a unit's step may add to its own list.
template <class Unit>
void stepAll(const std::vector<Ref<Unit>>& units, float dt) {
    for (std::size_t i = 0; i < units.size(); ++i) units[i]->update(dt);
}

template <class Unit>
void pauseAll(const std::vector<Ref<Unit>>& units, bool paused) {
    for (const auto& unit : units) unit->setTreePaused(paused);
}

}  // namespace

BattleSceneBase::BattleSceneBase() = default;
BattleSceneBase::~BattleSceneBase() = default;

BattleSceneBase* BattleSceneBase::current() {
    const auto battle = currentBattle.lock();
    // A battle that is still alive but not running counts as none.
    return battle && battle->isRunning() ? battle.get() : nullptr;
}

void BattleSceneBase::onEnter() {
    currentBattle = refTo(this);
}

void BattleSceneBase::onExit() {
    clearVectores();
}

bool BattleSceneBase::isSpecial(SpecialBattle mode) const {
    return copyCheckPoint->level == kSpecialLevel && copyCheckPoint->chapter == kSpecialChapter &&
           copyCheckPoint->ID == static_cast<int>(mode);
}

std::string BattleSceneBase::missionName() const {
    return fmt::format("{}-{}-{}", copyCheckPoint->level, copyCheckPoint->chapter, copyCheckPoint->ID);
}

Node& BattleSceneBase::land() const {
    return battleMap->getLand();
}

void BattleSceneBase::runAfter(float seconds, Callback work) {
    run(act::sequence(act::delay(seconds), act::call(std::move(work))));
}

void BattleSceneBase::update(float dt) {
    // Goes first, so that the combo timer below runs at this frame's factor.
    updateSlowMotion(dt);
    battleUI->update(dt);
    // The map moves before the units step, so the direction arrow is judged against this frame's
    // view.
    battleMap->setMapAnchor(kCameraStep);
    ObstaclesManager::sharedInstance()->update(dt);
    updateUnit(dt);
    updateHitNum();
    stepHitNums(dt);
}

void BattleSceneBase::updateUnit(float dt) {
    if (!nowRole) return;
    // The next wave waits until the field is clear of both monsters and births in progress.
    if (waveLogicOn && battleState == BATTLE_FIGHTING && monsterVec.empty() && bornEffectVec.empty()) updateWave();
    if (!isMoving()) return;

    updateBornEffects(dt);
    nowRole->update(dt);
    // One list of lists serves stepping and removal. Removal waits until the units have stepped,
    // because it shrinks the lists that stepAll walks by index.
    const auto stepped = {&arrowVec, &kind1Vec, &monsterVec, &petVec, &kind8Vec};
    for (const Fighters* fighters : stepped) stepAll(*fighters, dt);
    stepAll(dropVec, dt);
    stepAll(debrisVec, dt);
    // Obstacles step twice in a moving frame; their speeds in the tables allow for it.
    ObstaclesManager::sharedInstance()->update(dt);

    for (Fighters* fighters : stepped) removeFinished(*fighters);
    removeDrop();
    removeDebris();
    if (waveLogicOn) updateDirectionArrow();
}

void BattleSceneBase::updateBornEffects(float dt) {
    int onTheirWay = 0;
    for (const auto& effect : bornEffectVec) {
        // An effect is told how many monsters there are plus the busy effects before it: 4
        // monsters and 2 busy ones make 6.
        effect->update(dt, static_cast<int>(monsterVec.size()) + onTheirWay);
        if (effect->isBusy()) ++onTheirWay;
    }
    std::erase_if(bornEffectVec, [](const Ref<BornEffectNode>& effect) {
        if (effect->isDone()) effect->removeFromParent();
        return effect->isDone();
    });
}

void BattleSceneBase::removeFinished(Fighters& fighters) {
    std::erase_if(fighters, [this](const Ref<PersonBase>& fighter) {
        if (!fighter->wantsRemoval()) return false;
        ++killNum;
        if (fighter->kind() == UNIT_BOSS) ++bossKillNum;
        // Once the totals are in the save, a later removal has to be counted there directly, or it
        // would be lost.
        if (killsCounted) settleLateKill(fighter->kind() == UNIT_BOSS);
        // Cleared here so that nowPet does not go on pointing at a removed fighter.
        if (fighter.get() == nowPet) nowPet = nullptr;
        fighter->removeSkillEffect();
        fighter->removeFromParent();
        return true;
    });
}

void BattleSceneBase::updateDirectionArrow() {
    const std::optional<Vec2> target = offScreenTarget();
    directionSprite->setVisible(target || doorState == DOOR_OPEN);
    directionSprite->setPosition(nowRole->getBodyRect_world().centre());
    // An open door wins over an enemy: the arrow then keeps rotation 0. Otherwise it points from
    // the hero to the target.
    directionSprite->setRotation(target && doorState != DOOR_OPEN ? headingOf(*target - nowRole->position()) : 0);
}

// Where the next enemy is, when none can be seen.
std::optional<Vec2> BattleSceneBase::offScreenTarget() const {
    const Rect view = battleMap->visibleLand();
    for (const auto& monster : monsterVec) {
        // One enemy in view is enough to drop the arrow, however many are out of sight.
        if (monster->getBodyRect_world().intersects(view)) return std::nullopt;
    }
    // The first monster in the list is taken, not the nearest; births count just when there are no
    // monsters.
    if (!monsterVec.empty()) return monsterVec.front()->position();
    for (const auto& effect : bornEffectVec) {
        if (!view.contains(effect->position())) return effect->position() + Vec2(0, 50);
    }
    return std::nullopt;
}

// ---- Slow motion, the combo counter and the flash

void BattleSceneBase::setSlowNum(float factor, float seconds) {
    // The factor is replaced at once, but the time left is not shortened: 1 second on top of 2
    // keeps the 2. Zero seconds clears it.
    slowNum_ = factor;
    if (seconds > slowTime_ || seconds == 0) slowTime_ = seconds;
}

void BattleSceneBase::updateSlowMotion(float dt) {
    slowTime_ = std::max(slowTime_ - dt, 0.0f);
    // Returns while time is left or when the speed is normal already, so the reset below runs once
    // as the slowdown ends.
    if (slowTime_ > 0 || slowNum_ == 1) return;
    setSlowNum(1, 0);
    if (bossTimeline) bossTimeline->setSpeed(1);
}

void BattleSceneBase::addHitNum(int hits) {
    hitNum_ += hits;
    hitNumTime_ = kComboFrames;
    comboNumText_->setText(std::to_string(hitNum_));
    comboUnitText_->setText(word(hitNum_ == 1 ? "battle_hit" : "battle_hits"));
    // A hit during the last punch starts from scale 1 again instead of from a half-grown size.
    attackNumNode_->stopAllActions();
    attackNumNode_->setScale(1);
    attackNumNode_->run(act::sequence(act::scaleTo(0.1f, 1.2f), act::scaleTo(0.1f, 1)));
    attackNumNode_->setVisible(true);
}

void BattleSceneBase::updateHitNum() {
    // Counts down by the slow factor, so the combo stretches with slow motion: 60 lasts 120 frames
    // at 0.5.
    hitNumTime_ = std::max(hitNumTime_ - slowNum_, 0.0f);
    if (hitNumTime_ > 0) return;
    attackNumNode_->setVisible(false);
    hitNum_ = 0;
}

void BattleSceneBase::battleBlink() {
    if (!blinkLayer_) {
        blinkLayer_ = make<ColorLayer>(kWhite);
        blinkLayer_->setOpacity(kBlinkOpacity);
    }
    // The layer is made once and reused. A flash still showing is taken off first, and visibility
    // is restored because a blink can leave it hidden.
    blinkLayer_->removeFromParent();
    blinkLayer_->setVisible(true);
    addChild(blinkLayer_);
    blinkLayer_->run(act::sequence(act::blink(0.1f, 1), act::removeSelf()));
}

// ---- Pausing

void BattleSceneBase::pauseVector() {
    // An ended battle stays ended: neither pausing nor resuming may overwrite that state.
    if (battleState == BATTLE_OVER) return;
    battleState = BATTLE_PAUSED;
    setUnitsPaused(true);
}

void BattleSceneBase::resumeVector() {
    if (battleState == BATTLE_OVER) return;
    battleState = BATTLE_FIGHTING;
    setUnitsPaused(false);
}

void BattleSceneBase::setUnitsPaused(bool paused) {
    // The pause covers roleVec and kind9Vec too, which updateUnit does not step in its loops.
    pauseAll(roleVec, paused);
    for (const Fighters* fighters : {&arrowVec, &kind1Vec, &monsterVec, &petVec, &kind8Vec, &kind9Vec}) {
        pauseAll(*fighters, paused);
    }
    pauseAll(dropVec, paused);
    pauseAll(bornEffectVec, paused);
    pauseAll(debrisVec, paused);
}

void BattleSceneBase::pauseBattle() {
    // A second request leaves the open menu as it is.
    if (!isMenuOpen()) openMenu(BattleMenu::create(*this));
}

void BattleSceneBase::resumeBattle() {
    // A pause that the menu found, such as a dialogue's, is not the menu's to lift: the dialogue would come twice.
    const bool heldBefore = std::exchange(pausedUnderMenu_, false);
    closeMenu();
    if (!heldBefore) resumeVector();
}

void BattleSceneBase::openMenu(const Ref<Node>& menu) {
    // Noted just for the first menu. When one menu replaces another, the battle is already paused
    // by the first, which would pass for an earlier pause and keep resumeBattle from lifting it.
    if (!isMenuOpen()) pausedUnderMenu_ = battleState == BATTLE_PAUSED;
    closeMenu();
    menu->setTag(kMenuTag);
    addChild(menu, kMenuZ);
    pauseVector();
}

void BattleSceneBase::closeMenu() {
    removeChild(kMenuTag);
}

bool BattleSceneBase::isMenuOpen() const {
    return openedMenu() != nullptr;
}

Node* BattleSceneBase::openedMenu() const {
    return child(kMenuTag);
}

}  // namespace pelmora
