/*
 * Shows one hero's skills row by row and sells their levels. Opening the screen and changing the
 * hero both end in refreshRoleSkill, which redraws the rows and then the red dots; item and gold
 * notices lead there too, unless a payment is under way. Skills are numbered from 1, and that one
 * index picks the row, the lock, the stored level and, through skillIdOf, the config record. The
 * red dot check is static and gives its answer with or without an open screen.
 */
#include "screens/LayerSkill.h"

#include <fmt/format.h>

#include "config/Notices.h"
#include "config/ShellLink.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/OpenConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "config/tables/SkillConfig.h"
#include "db/Bag.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "screens/LayerSkillDesc.h"
#include "screens/widgets/CostSlots.h"
#include "shell/PanelManager.h"
#include "shell/services/SDKManager.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kSkills = 4;
constexpr int kSkillsWithRedDot = 3;
constexpr int kLevelUpTagBase = 20000;
constexpr int kDetailsTagBase = 30000;
constexpr int kFullMarkTag = 1;
constexpr int kEffectZ = 1000;
constexpr char kCostButton[] = "skillDesc_item";

const Skill_t* skillOf(int heroId, int index) {
    return SkillConfig::sharedInstance()->getSkillConfig(skillIdOf(heroId, index));
}

// Null means that the skill is open. Otherwise the record's `desc` is the text that tells the
// player why it is locked.
const Open_t* lockOf(int index) {
    return OpenConfig::getInstance()->testIfEx("skill", index, false);
}

// Its `needItem` is the price of the next level.
const SkillLevel_t* presentLevel(const Row& hero, int index) {
    const Skill_t* skill = skillOf(DBRole::heroIdOf(hero), index);
    return skill ? skill->getLevel(DBRole::sharedInstance()->skillLevel(hero, index)) : nullptr;
}

bool canAffordALevel(const Row& hero) {
    // A locked skill, a level missing from the table and an empty price are all passed over, so
    // none of them raises a dot.
    for (int index = 1; index <= kSkillsWithRedDot; ++index) {
        const SkillLevel_t* level = lockOf(index) ? nullptr : presentLevel(hero, index);
        if (level && !level->needItem.empty() && checkBagEnoughItems(level->needItem, false)) return true;
    }
    return false;
}

// Both effects take themselves off the icon: the burst at the last frame of its single run, the
// caption after 0.15 + 0.3 + 0.15 = 0.6 seconds.
void celebrateOn(Node& icon) {
    Layout& burst = icon.add<Layout>(resource("ui_ani_strengthen"));
    burst.setScale(2.5f);
    burst.timeline().onLastFrame([&burst] { burst.removeFromParent(); });
    burst.timeline().play("run", Loop::No);

    Sprite& caption = icon.add<Sprite>(resource("effect_png_level"));
    caption.setScale(0.3f);
    caption.run(act::sequence(act::scaleTo(0.15f, 1.5f), act::delay(0.3f), act::fadeOut(0.15f), act::removeSelf()));

    for (Node* effect : std::initializer_list<Node*>{&burst, &caption}) {
        effect->setPosition(icon.size().centre());
        effect->setZ(kEffectZ);
    }
}

}  // namespace

LayerSkill::LayerSkill() : HeroPanel(PanelId::Skill, "UINode/Community/LayerSkill.csb") {
    s_instance = this;
}

LayerSkill::~LayerSkill() {
    // A newer screen may already have registered itself, and its pointer must survive the end of
    // the older one.
    if (s_instance == this) s_instance = nullptr;
}

bool LayerSkill::init() {
    if (!HeroPanel::init()) return false;
    for (const auto change : {notice::kItemCountChanged, notice::kGoldChanged}) {
        observe(change, [this](const Payload&) {
            if (refreshAllowed_) refreshRoleSkill();
        });
    }
    return true;
}

void LayerSkill::openLayer(int param) {
    takeHeroFrom(param);
    refreshSelectBtn();
}

void LayerSkill::buttonClick(Button& sender, TouchEvent event) {
    // The higher base has to be tested first, since a details tag also passes the level-up test.
    // Tag 30002 opens the details of skill 2, and 20003 trains skill 3.
    if (sender.tag() >= kDetailsTagBase) return LayerSkillDesc::open(hero_, sender.tag() - kDetailsTagBase);
    if (sender.tag() >= kLevelUpTagBase) return levelUp(sender.tag() - kLevelUpTagBase);
    if (sender.name().starts_with(kCostButton)) return goToCostSource(sender);
    HeroPanel::buttonClick(sender, event);
}

bool LayerSkill::checkRedDot() {
    const std::set<int> marked = ownedHeroesWhere(canAffordALevel);
    if (s_instance) s_instance->heroList_.showRedDots(marked);
    return !marked.empty();
}

void LayerSkill::refreshSelectBtn() {
    heroList_.select(hero_);
    refreshRoleSkill();
}

Node& LayerSkill::rowOf(int index) const {
    return root().need(fmt::format("skillItem_{}", index));
}

void LayerSkill::refreshRoleSkill() {
    block_.showHero(hero_);
    block_.showAbility(hero_);
    for (int index = 1; index <= kSkills; ++index) {
        const Skill_t* skill = skillOf(hero_, index);
        const bool offered = skill && skill->isopen;
        rowOf(index).setVisible(offered);
        Node& standIn = root().need("skill_not_open");
        standIn.setVisible(!offered);
        standIn.setPosition(rowOf(index).position());
        if (!offered) break;
        showSkill(index, *skill);
    }
    checkRedDot();
}

void LayerSkill::showSkill(int index, const Skill_t& skill) {
    Node& row = rowOf(index);
    const int level = DBRole::sharedInstance()->skillLevel(heroRow(), index);
    row.need<Text>("skillName").setText(word(skill.name));
    row.need<Text>("skillLevel").setText(levelText(level));

    const Open_t* lock = lockOf(index);
    Sprite& icon = row.need<Sprite>("skillIcon");
    if (!skill.icon.empty()) icon.setImage(resource(skill.icon));
    icon.setGrey(lock != nullptr);
    Text& lockMessage = row.need<Text>("skillOpen");
    lockMessage.setVisible(lock != nullptr);
    if (lock) lockMessage.setText(lock->desc);

    const SkillLevel_t* present = skill.getLevel(level);
    // Full means that the table has this level but no next one. A level missing from the table is
    // not full: it shows question marks, no price and a disabled button.
    const bool full = present && !skill.getLevel(level + 1);
    showCost(row, present ? present->needItem : ItemMap{}, kCostButton);
    Button& train = row.need<Button>(fmt::format("levelBtnUP{}", index));
    // A lock does not disable the button, because levelUp answers a press on a locked skill with a
    // panel and a tip. levelUp does not look for a next level itself and relies on the button
    // being off at full level.
    train.setEnabled(present && !full);
    train.need(kFullMarkTag).setVisible(full);
    train.need<Text>("text").setText(present ? word(full ? "Already full level" : "Skill level up") : "??????");
}

void LayerSkill::levelUp(int index) {
    if (const Open_t* lock = lockOf(index)) {
        PanelManager::sharedInstance()->openPanel(PanelId::Point, 0);
        return shellLink().showTip(lock->desc);
    }
    const SkillLevel_t* present = presentLevel(heroRow(), index);
    // The payment posts item and gold notices before the new level is stored. Without the flag
    // each would redraw the rows at the old level; the one redraw comes after setSkillsLV.
    refreshAllowed_ = false;
    const bool paid = present && removeItemsFromBag(present->needItem, true);
    refreshAllowed_ = true;
    if (!paid) return;

    DBRole& heroes = *DBRole::sharedInstance();
    SkillLevels levels = heroes.getSkillsLV(heroRow());
    levels[index] = GInt(present->lv + 1);
    heroes.setSkillsLV(heroRow(), levels);
    refreshRoleSkill();
    SDKManager::getInstance()->staticsEvents("skill", "level", levels[index].getString());
    celebrateOn(rowOf(index).need("skillIcon"));
}

}  // namespace pelmora
