/*
 * Shows one hero's portrait, level and health, and asks the battle to switch to that hero on a
 * tap. init fills in what stays fixed, then followNotices keeps health, size and lock up to date.
 * Notices reach every portrait, so each compares the fighter in the notice with its own hero. The
 * hero is held by reference and must outlive its portrait.
 */
#include "battle/hud/BattleRoleInfo.h"

#include <fmt/format.h>

#include "battle/BattleUtil.h"
#include "battle/fighters/RoleSprite.h"
#include "battle/scenes/BattleSceneBase.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/MonsterConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "db/records/DBRole.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Widget.h"
#include "shell/NodeUtil.h"

using namespace engine;

namespace pelmora {

Ref<BattleRoleInfo> BattleRoleInfo::create(RoleSprite& hero, BattleSceneBase* battle) {
    return make<BattleRoleInfo>(hero, battle);
}

bool BattleRoleInfo::init() {
    auto& roles = *DBRole::sharedInstance();
    layout_ = &add<Layout>("UINode/Battle/BattleRoleInfo.csb");
    layout_->need<Sprite>("headImg").setImage(resource(hero_.config().icon));
    layout_->need<Label>("LVText").setText(roles.getExp(roles.getRowDataByID(hero_.heroId())).level.getString());
    layout_->need<Label>("NameText").setText(word(hero_.config().name));
    // The layout may lack this node, so it is looked up with find and checked.
    if (Node* offer = layout_->find("heroGet")) offer->setVisible(false);

    button_ = &layout_->need<Widget>("clickBtn");
    // The button carries the hero's ID as its tag.
    button_->setTag(hero_.heroId());
    button_->setTouchable(true);
    button_->onClick([this](Widget&) { askToSwitch(); });

    showHealth();
    showLock();
    ToolUtil::EnableOutlineChildrens(*layout_);
    followNotices();
    return true;
}

void BattleRoleInfo::followNotices() {
    const auto isMine = [this](const Payload& about) { return about.as<PersonBase*>() == &hero_; };
    // isMine is copied into each observer, because the local one is gone once this method returns.
    observe(kHeroHealthChanged, [this, isMine](const Payload& about) {
        if (isMine(about)) showHealth();
    });
    // Every portrait reacts: the one whose hero came in grows to full size, the others shrink to
    // 0.8.
    observe(kHeroSwitched, [this, isMine](const Payload& about) { setScale(isMine(about) ? 1 : 0.8f); });
    observe(kHeroUnlockedInBattle, [this, isMine](const Payload& about) {
        if (!isMine(about)) return;
        // Before showLock, which reads the lock from the hero.
        hero_.setLocked(false);
        showLock();
    });
}

void BattleRoleInfo::showHealth() {
    layout_->need<Label>("hpText").setText(fmt::format("{}/{}", hero_.health(), hero_.maxHealth()));
    layout_->need<LoadingBar>("hpBar").setPercent(static_cast<float>(percentOf(hero_.health(), hero_.maxHealth())));
}

void BattleRoleInfo::showLock() {
    // Only the picture and the bar turn grey; the button still takes taps.
    for (const char* part : {"headImg", "hpBar"}) layout_->need(part).setGrey(hero_.isLocked());
}

void BattleRoleInfo::askToSwitch() {
    const RoleSprite* current = battle_->nowRole;
    // A fallen hero is replaced by the battle, in its own time.
    if (battle_->battleState == BATTLE_FIGHTING && current && !current->isDead()) battle_->changeRole(hero_.heroId());
}

}  // namespace pelmora
