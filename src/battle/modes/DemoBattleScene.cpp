/*
 * Plays the hero's trial as a script. executeBegin acts out a step and calls executeNext, while
 * updateUnit watches the hero and the door and resumes the trigger once the goal of the step in
 * stepId_ is met. A win and a loss both go through successBattle, then endBattle with the offer,
 * then endBattle2, which really leaves.
 */
#include "battle/modes/DemoBattleScene.h"

#include "battle/fighters/RoleSprite.h"
#include "battle/hud/BattleUI.h"
#include "config/tables/GiftbagConfig.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "shell/GameManager.h"
#include "shell/course/Context.h"
#include "shell/services/TimeManager.h"

namespace pelmora {
using namespace engine;

namespace {

// The ids of the course's steps.
enum Step { WalkIn = 1, Hold = 3, TapThenHold = 4, TapThenFight = 5, WalkOn = 7, HoldForTalk = 9 };

constexpr float kFirstMark = 750;
constexpr float kSecondMark = 1530;

}  // namespace

Ref<DemoBattleScene> DemoBattleScene::create(int level, int chapter, int id) {
    return createBattle<DemoBattleScene>(level, chapter, id);
}

void DemoBattleScene::GetRoleVecID() {
    roleIDVec = {GameManager::sharedInstance()->trialHeroId};
}

void DemoBattleScene::LoadEnd() {
    // Set ahead of the base's LoadEnd, so that it already holds while the base sets the battle up.
    petsOn = false;
    BattleSceneBase::LoadEnd();
    if (!battleUI) return;
    battleUI->stopBtn->setVisible(true);
    resumeTrigger(this);
    if (overlay()) battleUI->automaticBtn->setVisible(false);
    for (const int skill : BattleUI::kSkills) {
        if (battleUI->isSkillLocked(skill)) battleUI->unlockSkill(skill);
    }
}

void DemoBattleScene::executeBegin(Context_t* step) {
    clearHighlight();
    stepId_ = step->id;
    switch (step->id) {
        case WalkIn:
        case WalkOn:
            playAni(nodeOf(*step));
            break;
        case Hold:
        case HoldForTalk:
            pauseVector();
            break;
        case TapThenHold:
            resumeVector();
            // Returns here because the callback calls executeNext itself; falling through to the
            // call at the end would advance the script twice.
            return playAni(nodeOf(*step), [this] {
                runAfter(0.2f, [this] {
                    // Asked after the delay, not before it, since the overlay may have gone in the
                    // meantime.
                    if (overlay()) pauseVector();
                    executeNext();
                });
            });
        case TapThenFight:
            return playAni(nodeOf(*step), [this] {
                // The battle is let go only when the animation's callback comes, so a pause from
                // the step before lasts until then.
                resumeVector();
                executeNext();
            });
    }
    // Steps that wait for no callback move on at once, and so does any id without a case.
    executeNext();
}

void DemoBattleScene::executeEnd(Context_t* step) {
    if (step->id == TapThenFight) clearHighlight();
    // Undoes the pause that executeBegin made for this step. The pause of Hold is lifted by
    // TapThenHold instead.
    if (step->id == HoldForTalk) resumeVector();
}

void DemoBattleScene::updateUnit(float dt) {
    BattleSceneBase::updateUnit(dt);
    if (hasReachedStepGoal()) resumeTrigger(this);
}

bool DemoBattleScene::hasReachedStepGoal() const {
    // Without a hero x counts as 0, short of both marks, so neither walking step can be met.
    const float x = nowRole ? nowRole->position().x : 0;
    return (stepId_ == WalkIn && x >= kFirstMark) || (stepId_ == TapThenFight && doorState == DOOR_OPEN) ||
           (stepId_ == WalkOn && x >= kSecondMark);
}

void DemoBattleScene::successBattle() {
    if (!decideBattle()) return;
    runAfter(3, [this] { endBattle(); });
    setSlowNum(0.3f, 2.5f);

    Sprite& banner = add<Sprite>("ui_word_sw.png");
    banner.setPosition(windowSize().centre());
    banner.setOpacity(0);
    banner.run(act::sequence(act::fadeIn(0.5f), act::delay(1), act::fadeOut(0.5f), act::removeSelf()));
}

void DemoBattleScene::endBattle() {
    const Giftbag_t* bag = GiftbagConfig::getInstance()->getGiftbag_demo(GameManager::sharedInstance()->trialHeroId);
    // The offer may outlast the battle, so it holds a weak reference and does nothing if the
    // battle is gone.
    const auto leave = [weak = Weak<DemoBattleScene>(refTo(this))] {
        if (const auto self = weak.lock()) self->runAfter(0.5f, [battle = self.get()] { battle->endBattle2(); });
    };
    // Tested from left to right: with no bag, with offers off, or if showGiftbag returns false,
    // the battle ends now. Otherwise it is left to the callback, which ends it half a second after
    // it is called.
    if (!bag || !TimeManager::sharedInstance()->giftOffersOn || !showGiftbag(*bag, leave)) endBattle2();
}

}  // namespace pelmora
