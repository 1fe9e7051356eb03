// The heroes and pets of a battle, and the ways it ends.
#include <algorithm>

#include "battle/fighters/PetSprite.h"
#include "battle/fighters/RoleSprite.h"
#include "battle/hud/BattleMenuResur.h"
#include "battle/hud/BattleUI.h"
#include "battle/results/LayerChallengeResults.h"
#include "battle/scenes/BattleSceneBase.h"
#include "battle/world/BattleMap.h"
#include "config/tables/GiftbagConfig.h"
#include "config/tables/MonsterConfig.h"
#include "db/records/DBPet.h"
#include "db/records/DBRole.h"
#include "engine/core/Log.h"
#include "shell/GameManager.h"

using namespace engine;
#include "screens/LayerGiftbag.h"

namespace pelmora {

namespace {

// GetRoleVecIDDemo adds nobody once the team has this many heroes.
constexpr std::size_t kTeamSize = 2;
// Applies to a won battle. A lost one shows its result at once.
constexpr float kSecondsBeforeResult = 5;
constexpr int kLastStageWithoutOffers = 3;

// A hero without a row in the records does not count as still to unlock, so for such a hero
// RoleLock goes by the configuration alone.
bool isStillToUnlock(int heroId) {
    const auto row = DBRole::sharedInstance()->getRowDataByID(heroId);
    return row && !DBRole::isOpen(row);
}

// Death ends the hold of a skill or a transformation, so a fallen fighter can be relieved whatever
// it was doing.
bool isTooBusyToLeave(const PersonBase& fighter) {
    return !fighter.isDead() && (fighter.isTransformed() || fighter.action() == ACTION_SKILL);
}

// `next` steps into the place of `previous`, if there was one.
void relieve(PersonBase* previous, PersonBase& next) {
    next.setVisible(true);
    next.forcedActionStandy();
    // The first fighter into play has nobody to relieve and stays where placeAtStart put it.
    if (!previous) return;
    previous->setVisible(false);
    previous->forcedActionStandy();
    next.setPosition(previous->position());
    // Moved together with the position, so the handover does not look like a run from the place
    // where `next` last stood.
    next.lastPos = previous->position();
    next.setUnitFlipX(previous->facesLeft());
    next.setBehitRect();
}

}  // namespace

void BattleSceneBase::GetRoleVecID() {
    roleIDVec = DBRole::sharedInstance()->getRoleVecID();
    GetRoleVecIDDemo();
}

// Fills a short team with at most one hero whom the player has yet to unlock. With a team of hero
// 3 alone, hero 3 is skipped and the first other hero that is not locked by configuration and has
// an unopened row joins. RoleLock then locks that hero, and choosing them leads to offerHero.
void BattleSceneBase::GetRoleVecIDDemo() {
    if (roleIDVec.size() >= kTeamSize) return;
    for (const auto& [id, hero] : MonsterConfig::sharedInstance()->heroes()) {
        if (std::ranges::count(roleIDVec, id) > 0 || hero.locked == 1 || !isStillToUnlock(id)) continue;
        roleIDVec.push_back(id);
        return;
    }
}

void BattleSceneBase::GetFightPetInfo() {
    petIDVec = DBPet::getInstance()->getToFightPetVec();
}

// Either reason is enough to lock: the configuration, or a row that is not open yet.
void BattleSceneBase::RoleLock(RoleSprite& hero) {
    hero.setLocked(hero.config().locked == 1 || isStillToUnlock(hero.heroId()));
}

// Does nothing if the hero is already in play, is not in the team or has no health, or if the
// present hero is too busy to leave. A locked hero is offered instead of switched to.
void BattleSceneBase::changeRole(int heroId) {
    if (nowRole && (nowRole->heroId() == heroId || isTooBusyToLeave(*nowRole))) return;
    const auto found = std::ranges::find(roleVec, heroId, [](const auto& hero) { return hero->heroId(); });
    if (found == roleVec.end() || (*found)->health() == 0) return;
    if ((*found)->isLocked()) {
        offerHero(**found);
    } else {
        switchTo(**found);
    }
}

void BattleSceneBase::switchTo(RoleSprite& hero) {
    // Must come before nowRole changes, since relieve takes the place and facing from the hero who
    // leaves.
    relieve(nowRole, hero);
    nowRole = &hero;
    battleMap->setCameraNode(hero, kCameraStep);
    battleUI->setHero(hero);
    hero.postNotice(kHeroSwitched);
}

void BattleSceneBase::offerHero(RoleSprite& hero) {
    const CopyCheckPoint_t& stage = *copyCheckPoint;
    // The first three stages of level 1, chapter 1 make no offers: stage 3 returns here, stage 4
    // goes on.
    if (stage.level == 1 && stage.chapter == 1 && stage.ID >= 1 && stage.ID <= kLastStageWithoutOffers) return;
    const Giftbag_t* bag = GiftbagConfig::getInstance()->getGiftbag_byRole(hero.heroId());
    if (!bag) return;

    // A copy that leads to no further offer, since the fight is waiting.
    const auto offer = std::make_shared<Giftbag_t>(*bag);
    offer->next = false;
    // The closure shares the offer, which keeps it alive as long as the callback is held. The hero
    // is held weakly, and a failed lock returns before `this` is touched.
    const Weak<RoleSprite> offered = refTo(&hero);
    const bool shown = showGiftbag(*offer, [this, offer, offered] {
        const auto bought = offered.lock();
        if (!bought) return;  // the battle has gone
        // Lifts the pause whether or not the bag was bought.
        resumeVector();
        if (!offer->isGetbag()) return;
        // Announced before the switch, because changeRole reads the lock again and a hero still
        // locked would be offered a second time.
        bought->postNotice(kHeroUnlockedInBattle);
        changeRole(bought->heroId());
    });
    // Paused only if the panel opened, since it is the panel's callback that resumes the battle.
    if (shown) pauseVector();
}

bool BattleSceneBase::showGiftbag(const Giftbag_t& bag, Callback closed) {
    return LayerGiftbag::create(&bag, std::move(closed)) != nullptr;
}

bool BattleSceneBase::initPet(int petId) {
    if (nowPet && (nowPet->petId() == petId || isTooBusyToLeave(*nowPet))) return false;
    for (const auto& fighter : petVec) {
        auto* pet = dynamic_cast<PetSprite*>(fighter.get());
        if (!pet || pet->petId() != petId) continue;
        if (pet->health() == 0) return false;
        relieve(nowPet, *pet);
        nowPet = pet;
        break;
    }
    if (nowPet && DBPet::getInstance()->getGoPetFollowType()) {
        // The buff goes to the whole team, not just to the hero in play.
        for (const auto& hero : roleVec) hero->PetAddPersonBuff(nowPet->baseAttrs());
    }
    return true;
}

void BattleSceneBase::hpZeroDie() {
    for (const auto& hero : roleVec) {
        // Locked heroes are passed over, because changeRole would open an offer for them instead
        // of a switch.
        if (hero.get() == nowRole || hero->health() == 0 || hero->isLocked()) continue;
        resumeVector();
        changeRole(hero->heroId());
        return;
    }
    // A battle already decided gets no revival menu.
    if (!decided_) openMenu(BattleMenuResur::create(*this));
}

void BattleSceneBase::hpZeroReborn() {
    // Revives the whole team, including heroes who fell before the last one.
    for (const auto& hero : roleVec) hero->revive();
    resumeBattle();
}

// ---- The endings

bool BattleSceneBase::decideBattle() {
    // The first ending wins. A victory and a defeat in the same frame therefore settle the stage
    // once, as the later caller gets false and returns.
    if (decided_) return false;
    decided_ = true;
    pausedUnderMenu_ = false;  // nothing holds a decided fight
    resumeBattle();
    // Set after resumeBattle, so that the state left behind is BATTLE_OVER.
    battleState = BATTLE_OVER;
    return true;
}

void BattleSceneBase::successBattle() {
    if (!decideBattle()) return;
    battleResult = kBattleWon;
    // Settled at once, without waiting for the delay before the result.
    keepStageResult(true);
    runAfter(kSecondsBeforeResult, [this] { endBattleLayer(); });
}

void BattleSceneBase::faildBattle() {
    if (!decideBattle()) return;
    battleResult = kBattleLost;
    keepStageResult(false);
    showStageResult(false);
}

void BattleSceneBase::keepStageResult(bool won) {
    stageOutcome_ = settleStage(*this, won);
}

void BattleSceneBase::dwellOnHero() {
    setSlowNum(0.3f, 2.5f);
    // Zooms in by 0.5 over one second, holds for two and returns in 0.3, which makes 3.3 seconds
    // in all.
    if (nowRole) battleMap->cfScaleAction(0.5f, 1, 0.3f, 2, nowRole->position());
}

void BattleSceneBase::showResult(const Ref<Node>& panel) {
    closeMenu();
    addChild(panel);
}

void BattleSceneBase::showStageResult(bool won) {
    showResult(LayerChallengeResults::create(*this, won));
}

void BattleSceneBase::endBattle() {
    logInfo("BattleSceneBase::endBattle 1");
    // Holds the scene until this method returns, even if replacing it lets go of the last other
    // reference.
    const KeepAlive alive(*this);
    clearVectores();
    GameManager::sharedInstance()->replaceScene(KSceneType::Main, copyCheckPoint);
    logInfo("BattleSceneBase::endBattle 3");
}

void BattleSceneBase::startBattle(const CopyCheckPoint_t& stage) {
    clearVectores();
    GameManager::sharedInstance()->replaceScene(KSceneType::Battle, &stage);
}

}  // namespace pelmora
