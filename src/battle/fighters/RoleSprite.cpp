/*
 * Plays one of the player's heroes: builds it from the tables and the save, counts down its
 * skills, gathers rage and swaps its body for a transformed one. setRoleID must succeed first,
 * because heroId and others read config_ unchecked. skill refuses locked skills, skillSuccess
 * books the price and skillEnd carries out the swap, while update counts the times down and writes
 * them to the HUD. Death goes from hpZeroDie through a delayed delayDie to the battle, unless
 * revive stops it.
 */
#include "battle/fighters/RoleSprite.h"

#include <algorithm>

#include "battle/hud/BattleSkillCD.h"
#include "battle/hud/BattleUI.h"
#include "battle/scenes/BattleSceneBase.h"
#include "config/tables/ItemConfig.h"
#include "config/tables/MonsterConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "config/tables/SkillConfig.h"
#include "config/values/Arithmetic.h"
#include "db/records/DBRole.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace pelmora {

namespace {

// At 100 a hit, ten hits pay for one transformation.
constexpr int kRagePerHit = 100;
constexpr int kRageToTransform = 1000;
constexpr int kTransformedTreeOffset = 10;
constexpr float kLastHeroBody = 10;  // a transformation names a body above this
constexpr float kSecondsToFall = 2;
// Lets revive find and stop the fall that hpZeroDie has scheduled.
constexpr int kFallTag = 1;

}  // namespace

bool RoleSprite::setRoleID(int heroId, BattleSceneBase* battle) {
    const MonsterConfig_t* config = MonsterConfig::sharedInstance()->getHeroConfig(heroId);
    if (!config) {
        logMissing("hero", std::to_string(heroId));
        return false;
    }
    // Only after the record is found, so an unknown ID leaves the present hero as it was. Rage,
    // the lock and hasDied_ are not reset by a rebuild.
    clear();
    config_ = config;
    superArmor_ = config->superArmor;
    const ItemConfig_t* weapon = DBRole::sharedInstance()->getPartsConfig(heroId);
    partsPath_ = weapon ? resource(weapon->filePath_parts) : "";
    if (!setPersonID(0, config->personID, static_cast<KUnitType>(config->monsterType), CAMP_PLAYER, battle)) {
        return false;
    }
    changeHueColor();
    setFootCircle(*config, "cpp_cirt1");
    changeAttr();
    addHPBar();
    return true;
}

void RoleSprite::clear() {
    AIPersonBase::clear();
    cooldowns_ = {};
    transformed_ = false;
    transformLeft_ = 0;
}

int RoleSprite::heroId() const {
    return config_->ID;
}

void RoleSprite::changeHueColor() {
    const ItemConfig_t* weapon = DBRole::sharedInstance()->getPartsConfig(heroId());
    setColours(config_->setColor, weapon ? weapon->setColor : kWhite, weapon ? weapon->hueColor : 0);
}

void RoleSprite::changeAttr() {
    auto& roles = *DBRole::sharedInstance();
    setBaseAttrs(roles.getRoleAttr(roles.getRowDataByID(heroId())));
    readSkillLevels();
    const SkillLevel_t* transformation = skillLevel(kTransformationSkill);
    // Without a learnt transformation both sets of attributes are equal, so transformAttrs_ is
    // filled in either case.
    transformAttrs_ = transformation ? withSkillLevel(baseAttrs(), *transformation) : baseAttrs();
}

void RoleSprite::readSkillLevels() {
    auto& roles = *DBRole::sharedInstance();
    const Row row = roles.getRowDataByID(heroId());
    for (int index = 1; index <= kTransformationSkill; ++index) {
        const Skill_t* skill = SkillConfig::sharedInstance()->getSkillConfig(skillIdOf(heroId(), index));
        // A skill that the table lacks keeps whatever entry it had.
        if (skill) skillLevels_[index] = skill->getLevel(roles.skillLevel(row, index));
    }
}

void RoleSprite::setAutomatic(bool automatic) {
    // Tree 0 means the player steers. With an aiID of 3, the hero gets tree 3 in its own body and
    // tree 13 when transformed.
    setAiTree(automatic ? config_->aiID + (transformed_ ? kTransformedTreeOffset : 0) : 0);
}

void RoleSprite::update(float dt) {
    AIPersonBase::update(dt);
    updateCooldowns();
    updateTransformation(dt);
    // The heroes share one HUD, so a hidden one must not write its own times and rage over those
    // of the hero in play.
    if (visible()) updateControls();
}

void RoleSprite::updateCooldowns() {
    // What rounding leaves over must not cost another frame.
    constexpr float kCrumb = 0.001f;
    // Counts by the fixed step and not by dt. Anything up to one step plus the crumb becomes
    // exactly 0, which is what isReadyCD waits for.
    for (float& left : cooldowns_) left = left > kStepSeconds + kCrumb ? left - kStepSeconds : 0;
}

void RoleSprite::updateTransformation(float dt) {
    if (!transformed_) return;
    transformLeft_ = std::max(transformLeft_ - dt, 0.0f);
    // When time runs out, the same skill changes the hero back. The request is repeated on each
    // update until it takes effect, and waits while the hero is dead or busy with another skill.
    if (transformLeft_ == 0 && !isDead() && action() != ACTION_SKILL) skill(kTransformationSkill);
}

void RoleSprite::updateControls() {
    BattleUI& controls = *battle().battleUI;
    // The tutorial brings in the skill buttons itself, one by one.
    if (!battle().isSpecial(SpecialBattle::Tutorial)) controls.showSkillButtons(transformed_);
    for (const int skill : BattleUI::kSkills) controls.dialOf(skill).setCD(cooldown(skill), fullCooldown(skill));

    const int most = maxRage_.getInt();
    // addAngry does not stop at the maximum, so the limit is applied here: 950 and one more hit
    // make 1050, which is cut to 1000 and shown as 100 percent.
    if (rage() < 0 || rage() > most) rage_.setInt(std::clamp(rage(), 0, most));
    controls.setAngryNum(static_cast<float>(rage()) * 100 / static_cast<float>(most));
    controls.setHenshinLoadingBar(transformTotal_ > 0 ? transformLeft_ * 100 / transformTotal_ : 0);
    // The two take turns: the button offers the transformation, the node replaces it while the
    // transformation lasts. A hero without one sees neither.
    controls.angryNode->setVisible(hasTransformation() && transformed_);
    controls.angryBtn->setVisible(hasTransformation() && !transformed_);
}

bool RoleSprite::hasTransformation() const {
    const SkillLevel_t* level = skillLevel(kTransformationSkill);
    return level && level->personChange.x > kLastHeroBody;
}

// The timed change back in updateTransformation passes this lock as well.
bool RoleSprite::skill(int number) {
    return !battle().battleUI->isSkillLocked(number) && AIPersonBase::skill(number);
}

// Only the transformation costs rage, and only on the way in: a transformed hero may always change
// back.
bool RoleSprite::isEnoughMagic(int skill) const {
    return skill != kTransformationSkill || transformed_ || rage() >= kRageToTransform;
}

float RoleSprite::cooldown(int skill) const {
    // A number outside the array counts as ready.
    return skill >= 0 && skill < std::ssize(cooldowns_) ? cooldowns_[skill] : 0;
}

float RoleSprite::fullCooldown(int skill) const {
    const SkillLevel_t* level = skillLevel(skill);
    return level ? level->cd : 0;
}

void RoleSprite::skillSuccess(int skill) {
    // The transformation is paid for in rage and gets no cooldown.
    if (skill == kTransformationSkill) {
        rage_.setInt(0);
    } else if (skill >= 0 && skill < std::ssize(cooldowns_)) {
        cooldowns_[skill] = fullCooldown(skill);
    }
}

void RoleSprite::skillEnd(int skill) {
    const SkillLevel_t* level = skillLevel(kTransformationSkill);
    if (skill != kTransformationSkill || !level) return;

    // Flipped first because the choice of body depends on it, and flipped back when the body
    // cannot be built, so that the flag keeps matching the body on screen.
    transformed_ = !transformed_;
    // A personChange of (23, 12) gives body 23 for 12 seconds; the way back takes the hero's own
    // personID.
    const int body = transformed_ ? truncateToInt(level->personChange.x) : config_->personID;
    if (!setPersonID(body, kind(), CAMP_PLAYER, &battle())) {
        transformed_ = !transformed_;
        return;
    }
    if (transformed_) transformLeft_ = transformTotal_ = level->personChange.y;
    // A hero that runs itself needs the tree that belongs to its new body. One under the player's
    // control has tree 0 and stays so.
    if (getAiTree()) setAutomatic(true);
    changeHueColor();
}

void RoleSprite::addAngry(int hits) {
    rage_.setInt(cappedSum(rage(), cappedProduct(hits, kRagePerHit)));
}

int RoleSprite::lowestHealth() const {
    // The tutorial's floor of 1 keeps a hero's health from reaching zero there.
    return battle().isSpecial(SpecialBattle::Tutorial) ? 1 : 0;
}

void RoleSprite::hpZeroDie() {
    if (!beginDeath()) return;
    hasDied_ = true;
    // The battle hears of the fall two seconds later, which leaves time for the death animation
    // started below.
    run(act::sequence(act::delay(kSecondsToFall), act::call([this] { delayDie(); })), kFallTag);
    actionDie();
}

void RoleSprite::delayDie() {
    // If another hero has taken over during the delay, this fall no longer concerns the battle.
    if (battle().nowRole == this) battle().hpZeroDie();
}

void RoleSprite::revive() {
    // Otherwise a hero revived within the two seconds would still be reported as fallen.
    stopAction(kFallTag);
    riseAgain();
}

}  // namespace pelmora
