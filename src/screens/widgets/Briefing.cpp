/*
 * Fills the nodes of a layout that tell about a coming fight, and answers taps on the suggested
 * heroes. showSuggestedHeroes writes the hero's id into the button's tag and answerSuggestedHero
 * reads it back, so nothing is stored between the two. The team button goes through the same
 * answer, without a hero row.
 */
#include "screens/widgets/Briefing.h"

#include <fmt/core.h>

#include "config/tables/LanguageConfig.h"
#include "config/tables/MonsterConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "db/records/DBRole.h"
#include "engine/scene/Sprite.h"
#include "screens/widgets/Marks.h"
#include "shell/PanelManager.h"
#include "shell/widgets/ItemIcon.h"
#include "shell/widgets/PersonStandyNode.h"
#include "shell/widgets/RoleDescTip.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr std::size_t kButtonCount = 3;
// Added to a hero's id to make the button's tag, so hero 3 gets 10003. Up to kLastHeroTag, ids
// from 0 to 100 are recognised.
constexpr int kHeroTags = 10000;
constexpr int kLastHeroTag = 10100;

}  // namespace

void showBoss(Node& layout, PersonStandyNode& figure, int bossId) {
    const MonsterConfig_t* boss = MonsterConfig::sharedInstance()->getMonsterConfig(bossId);
    if (!boss) return;
    layout.need<Text>("bossNameText").setText(word("boss") + ": " + word(boss->name));
    figure.setMonsterID(bossId);
}

void showDrops(Node& layout, const ItemMap& drops) {
    auto entry = drops.begin();
    // The loop ends at the first number the layout lacks, so the slots must be numbered without
    // gaps. With three slots and two drops, the third is emptied and stays blank; drops beyond the
    // last slot are not shown.
    for (int place = 1; Node* slot = layout.child(fmt::format("drop_{}", place)); ++place) {
        slot->removeAllChildren();
        if (entry == drops.end()) continue;
        ItemIcon& icon = slot->add<ItemIcon>();
        icon.setItemConfigID((entry++)->first, " ");
        icon.setScale(ItemIcon::kSmallScale);
        icon.setPosition(slot->size().centre());
        icon.showOperationButtons = false;
    }
}

void showSuggestedHeroes(Node& layout, const std::vector<int>& heroIds) {
    bool anyLocked = false;
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        Node& button = layout.need(fmt::format("roleBtn_{}", i + 1));
        // A button beyond the end of the list and one whose id has no configuration are treated
        // alike and hidden.
        const auto* hero = i < heroIds.size() ? MonsterConfig::sharedInstance()->getHeroConfig(heroIds[i]) : nullptr;
        button.setVisible(hero != nullptr);
        if (!hero) continue;

        const bool locked = !DBRole::isOpen(DBRole::sharedInstance()->getRowDataByID(hero->ID));
        Sprite& head = button.need<Sprite>("head");
        head.setImage(resource(hero->icon));
        head.setGrey(locked);
        button.setTag(kHeroTags + hero->ID);
        anyLocked |= locked;
    }
    // This is called for either outcome, so that a dot from an earlier call goes away once none of
    // the heroes is locked.
    showRedDot(layout.need("teamBtn"), anyLocked, {20, 20});
}

void answerSuggestedHero(const Node& button) {
    const bool isHero = button.tag() >= kHeroTags && button.tag() <= kLastHeroTag;
    if (!isHero && button.name() != "teamBtn") return;

    PanelManager& panels = *PanelManager::sharedInstance();
    const Row hero = isHero ? DBRole::sharedInstance()->getRowDataByID(button.tag() - kHeroTags) : nullptr;
    // For the team button the row is null, and the way to the shop relies on isOpen answering
    // false for it.
    if (!DBRole::isOpen(hero)) {
        panels.openPanel(PanelId::Shop, 0);
        return;
    }
    const auto card = RoleDescTip::create();
    card->setRowData(hero);
    panels.addToPanelRoot(card, PanelManager::kTipsZ);
}

}  // namespace pelmora
