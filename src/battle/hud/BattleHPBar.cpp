#include "battle/hud/BattleHPBar.h"

#include "battle/BattleUtil.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"

using namespace engine;

namespace pelmora {

Ref<BattleHPBar> BattleHPBar::create(KCampType side, int maximum) {
    return make<BattleHPBar>(side, maximum);
}

bool BattleHPBar::init() {
    layout_ =
        &add<Layout>(side_ == CAMP_PLAYER ? "UINode/Battle/BattleRoleHP.csb" : "UINode/Battle/BattleMonsterHP.csb");
    bar_ = &layout_->need<LoadingBar>("hpBar");
    bar_->setPercent(100);
    for (const char* icon : {"hp+", "crit+", "atn+", "def+", "hp-", "crit-", "atn-", "def-"}) {
        if (Node* node = layout_->find(icon)) node->setVisible(false);
    }
    return true;
}

void BattleHPBar::setHP(int health) {
    if (maximum_ > 0) bar_->setPercent(static_cast<float>(percentOf(health, maximum_)));
    // An empty bar over a fallen body reads as a stray dark bar in the air; it comes back with a revived hero. A bar
    // that its fighter hides for good (the money tree's) stays hidden.
    if (health <= 0 && visible()) {
        setVisible(false);
        hiddenAtZero_ = true;
    } else if (health > 0 && hiddenAtZero_) {
        setVisible(true);
        hiddenAtZero_ = false;
    }
}

void BattleHPBar::setBuff(const BuffMap& buffs) {
    for (Node* icon : shownIcons_) icon->setVisible(false);
    shownIcons_.clear();
    for (const auto& [key, buff] : buffs) {
        const int value = buff.value.getInt();
        Node* icon = layout_->find(std::string(attrName(key)) + (value > 0 ? "+" : "-"));
        if (!icon || value == 0) continue;
        icon->setX(25 * static_cast<float>(shownIcons_.size()) - 40);
        icon->setVisible(true);
        shownIcons_.push_back(icon);
    }
}

}  // namespace pelmora
