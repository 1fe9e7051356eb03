// What a fighter's animations ask for as they play, and the dust and full-screen effects that go with it.
#include "battle/BattleUtil.h"
#include "battle/fighters/PersonBase.h"
#include "battle/hud/BattleUI.h"
#include "battle/scenes/BattleSceneBase.h"
#include "battle/world/BattleMap.h"
#include "config/tables/PersonConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "config/values/ToolUtil.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Layout.h"
#include "shell/NodeUtil.h"
#include "shell/services/AudioResource.h"

using namespace engine;

namespace pelmora {

namespace {

constexpr int kDustOpacity = 200;
constexpr float kLongestFreeze = 50;  // seconds; the effect's "gogogo" ends it long before

// A puff that plays once beside the fighter.
Ref<Sprite> addDust(const Node& fighter, const std::string& effect, Vec2 offset, bool mirrored) {
    auto dust = ToolUtil::CreatEffect(effect, true, 1.0f / 30);
    dust->setPosition(fighter.position() + offset);
    dust->setFlipX(mirrored);
    // The puff belongs to the fighter's parent, so it stays where it was made when the fighter
    // moves on.
    if (fighter.parent()) fighter.parent()->addChild(dust, fighter.z());
    return dust;
}

}  // namespace

// Animations drive the fight through these names, and an unknown name is ignored. "attackStart"
// and "attackEnd" open and close the window that updateAttack works in, so an animation with
// several such pairs goes through the attack's actions one by one.
void PersonBase::FrameEventCallBack(const std::string& event, const Node& source) {
    if (event == "attackStart") {
        beginSwing();
    } else if (event == "attackEnd") {
        hitWindowOpen_ = false;
    } else if (event == "removeSelf") {
        wantsRemoval_ = true;
    } else if (event == "shake") {
        battle().battleMap->cfShakeAction(ToolUtil::StringToVec4(source.extensionData()));
    } else if (event == "battleBlink") {
        battle().battleBlink();
    } else if (event == "brobenScene" || event == "brobenScene1" || event == "brobenScene2") {
        crackScreen(event);
    } else if (event == "move") {
        mayMove_ = true;
    } else if (event == "moveEnd") {
        mayMove_ = false;
        // Only the horizontal speed is stopped, so a rise or fall carries on.
        speed.x = 0;
    } else if (event == "unHitStart" || event == "unHitEnd") {
        canBeHit_ = event == "unHitEnd";
    } else if (event == "canSetUnitFlipX" || event == "canSetUnitFlipXEnd") {
        mayTurn_ = event == "canSetUnitFlipX";
    } else if (event == "needClickAttack") {
        // The combo breaks off to standing unless there was a click since the last check. Clearing
        // the flag makes the next check need a new click.
        if (!attackClicked_) forcedActionStandy();
        attackClicked_ = false;
    } else if (event == "scaleAction") {
        zoomForAttack();
    } else if (event == "runEffect1" || event == "runEffect2" || event == "runEffect3") {
        addRunningDust();
        playSound("mp3/" + event);
    } else if (event == "SkillEffect") {
        startSkillEffect();
    }
}

void PersonBase::zoomForAttack() {
    // An all-zero scaleAction means the attack has no zoom.
    if (!nowAttack_ || nowAttack_->scaleAction == Vec4(0)) return;
    const Vec4 zoom = nowAttack_->scaleAction;
    battle().battleMap->cfScaleAction(zoom.x, zoom.y, zoom.z, zoom.w, position());
}

// The crack stays for 0.3 seconds and fades over the next 0.3. It hangs on the battle UI at the
// centre of the window, not on the map.
void PersonBase::crackScreen(const std::string& event) {
    auto crack =
        ToolUtil::CreatEffect("effect_" + event, true, 0.1f, act::sequence(act::delay(0.3f), act::fadeOut(0.3f)));
    crack->setScale(2);
    crack->setPosition(windowSize().centre());
    battle().battleUI->addChild(crack);
}

void PersonBase::addRunningDust() {
    // The puff goes behind the fighter: facing right, it sits 10 to the left with its right edge
    // as the anchor, so its random size, from about half to 1.3, only spreads it further back.
    const auto dust = addDust(*this, "effect_yan2", {-10 * forward(), 0}, !facesLeft_);
    dust->setAnchor({facesLeft_ ? 0 : 1, 0});
    dust->setScale(static_cast<float>(50 + roll(80)) / 100);
    dust->setOpacity(kDustOpacity);
}

void PersonBase::addDoubleJumpDust() {
    addDust(*this, "effect_yan3", {0, 50}, !facesLeft_);
}

// Makes a pair of puffs, one at 20 to each side, anchored at their inner edges so that they spread
// outwards.
void PersonBase::addYan1Effect() {
    if (!fightsLikeHero()) return;
    for (const bool left : {true, false}) {
        const auto dust = addDust(*this, "effect_yan1", {left ? -20 : 20, 0}, left);
        dust->setAnchor({left ? 1 : 0, 0});
        dust->setOpacity(kDustOpacity);
    }
}

// Stops the battle and plays the full-screen effect. If the effect already exists, it is only
// replayed: the battle is not stopped a second time and the callbacks are not added twice.
void PersonBase::startSkillEffect() {
    if (!skillEffect_) {
        battle().setSlowNum(0, kLongestFreeze);
        // Records that this fighter stopped the battle and has to let it go again, through
        // "gogogo" or releaseBattle.
        holdsBattle_ = true;
        skillEffect_ = make<Layout>(resource("cpp_csb_Skill4Effect"));
        skillEffect_->setScale(0.5f);
        skillEffect_->setPosition(windowSize().centre());
        battle().battleMap->overlay().addChild(skillEffect_);

        // The map owns the effect, so it may outlive the fighter.
        const Weak<PersonBase> self = refTo(this);
        skillEffect_->timeline().onLastFrame([self] {
            if (const auto fighter = self.lock()) fighter->SkillEffectLastFrameCallBack();
        });
        skillEffect_->timeline().onEvent([self](const std::string& event, Node&) {
            if (const auto fighter = self.lock()) fighter->SkillEffectFrameEventCallBack(event);
        });
    }
    skillEffect_->timeline().playFromStart(Loop::No);
    // If the timeline did not start, none of its events would come to end the effect, so it is
    // marked finished here and the next updateSkillEffect removes it.
    skillEffectFinished_ = !skillEffect_->timeline().isPlaying();
}

void PersonBase::SkillEffectFrameEventCallBack(const std::string& event) {
    if (event == "gogogo") {
        // Cleared so that a later releaseBattle does not undo a slow motion that began after this
        // point.
        holdsBattle_ = false;
        battle().setSlowNum(1, 0);
    } else if (event == "removeSelf") {
        // Only a mark, because this runs inside a callback of the layout's own timeline;
        // updateSkillEffect does the removal.
        skillEffectFinished_ = true;
    }
}

void PersonBase::SkillEffectLastFrameCallBack() {
    if (skillEffect_) skillEffect_->setVisible(false);
    // Covers an effect that reached its end without a "gogogo"; after one, this does nothing.
    releaseBattle();
}

void PersonBase::updateSkillEffect(float) {
    if (skillEffectFinished_) removeSkillEffect();
}

// Can be called with no effect present. beginDeath relies on it to set the battle going again when
// the fighter dies during its effect.
void PersonBase::removeSkillEffect() {
    if (skillEffect_) skillEffect_->removeFromParent();
    skillEffect_ = nullptr;
    skillEffectFinished_ = false;
    releaseBattle();
}

// The flag keeps this from resetting a slow motion that this fighter's effect did not start.
void PersonBase::releaseBattle() {
    if (holdsBattle_) battle().setSlowNum(1, 0);
    holdsBattle_ = false;
}

}  // namespace pelmora
