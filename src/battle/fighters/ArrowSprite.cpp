/*
 * A projectile needs setArrowID first and then launchFrom, which reads the record that the first
 * call looked up. From then on each update moves it, strikes and ages it, until burst marks it for
 * removal and may leave a follow-up projectile behind. The record's isFollowParent settles whether
 * it flies freely, sticks to its owner or starts at the edge of the view. The owner is held
 * weakly, so it may be gone before the projectile is.
 */
#include "battle/fighters/ArrowSprite.h"

#include "battle/BattleUtil.h"
#include "battle/scenes/BattleSceneBase.h"
#include "battle/world/BattleMap.h"
#include "config/tables/ArrowConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

using namespace engine;

namespace pelmora {

bool ArrowSprite::setArrowID(int id, KCampType side, BattleSceneBase* battle, PersonBase& owner) {
    config_ = ArrowConfig::sharedInstance()->getArrowConfig(id);
    if (!config_) {
        logMissing("projectile", std::to_string(id));
        return false;
    }
    owner_ = refTo(&owner);
    // Set before setPersonID, which uses the scale for the figure's width and for its layers.
    drawScale_ = config_->scale;
    if (!setPersonID(config_->personID, UNIT_ARROW, side, battle)) return false;
    // A projectile's base attributes are already those of its firer's attack, so a blast that it
    // leaves inherits them unchanged.
    setBaseAttrs(owner.kind() == UNIT_ARROW ? owner.baseAttrs() : owner.activeAttrs());
    maxVictims_ = config_->attackMaxCount;
    return attackParame(1);
}

ArrowSprite::Flight ArrowSprite::flight() const {
    return static_cast<Flight>(config_->isFollowParent);
}

void ArrowSprite::launchFrom(const PersonBase& owner) {
    setUnitFlipX(owner.facesLeft());
    Vec2 start = owner.position();
    if (flight() == Flight::FromWindowEdge) {
        const Rect view = battle().battleMap->visibleLand();
        start.x = owner.facesLeft() ? view.maxX() : view.minX();
    }
    const Vec2 facing{owner.facesLeft() ? -1 : 1, 1};
    const int ahead = roll(truncateToInt(config_->positionAdd.x));
    const int above = roll(truncateToInt(config_->positionAdd.y));
    // Only x is mirrored: with position (50, 20) and rolls of 10 and 5, a left-facing owner at
    // (300, 0) launches from (240, 25).
    setPosition(start + config_->position * facing + Vec2(ahead, above) * facing);
}

void ArrowSprite::update(float dt) {
    if (const auto owner = owner_.lock(); owner && owner->wantsRemoval()) owner_.reset();
    if (wantsRemoval_) {
        setVisible(false);
        return;
    }
    followSlowMotion();
    fly(dt);
    updateMove(dt);
    updateAttack(dt);
    updateAction(dt);
    updateSkillEffect(dt);

    // Age grows with the battle's pace: at half speed, a limit of 60 frames lasts 120 updates. A
    // limit of 0 means none.
    age_ += battle().getNowSlowNum();
    if (config_->deltaTimeToRemove > 0 && age_ >= config_->deltaTimeToRemove) burst();
}

void ArrowSprite::fly(float dt) {
    if (flight() == Flight::Free) {
        updatePos(dt);
        if (speed != Vec2(0, 0)) setRotation(headingOf(speed));
    } else if (const auto owner = owner_.lock(); owner && flight() == Flight::WithOwner) {
        setPosition(owner->position());
        setUnitFlipX(owner->facesLeft());
    }
}

void ArrowSprite::updateAction(float) {
    if (flight() == Flight::Free && config_->isOnlandToRemove == 1 && (onLand || hitBounds)) burst();
}

void ArrowSprite::setUnitFlipX(bool left) {
    if (left == facesLeft() || (action() > ACTION_ATTACK && !mayTurnMidAction())) return;
    turn(left);
    // One in free flight is turned along its path instead.
    if (flight() != Flight::Free) mirrorLayers();
}

void ArrowSprite::burst() {
    // Landing, old age and the attack's last frame can all lead here, so this keeps the blast to
    // one.
    if (wantsRemoval_) return;
    wantsRemoval_ = true;
    if (config_->bomb > 0) battle().creatArrowByID(config_->bomb, *this);
}

}  // namespace pelmora
