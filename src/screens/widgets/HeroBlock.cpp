/*
 * Presents a hero in nodes that are looked up by name below the bound layout node. bind has to
 * come first, since the show methods use node_ and showHero also needs the figure made there. Hero
 * data is read again at each call, so the owner must call the matching method after a change.
 * Texts and bars are overwritten in place, whereas the worn icons are removed and built anew.
 */
#include "screens/widgets/HeroBlock.h"

#include <fmt/format.h>

#include "config/tables/LanguageConfig.h"
#include "config/tables/MonsterConfig.h"
#include "config/values/GameFormula.h"
#include "db/records/DBItem.h"
#include "db/records/DBRole.h"
#include "engine/ui/Digits.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "shell/widgets/ChangeTextNode.h"
#include "shell/widgets/ItemIcon.h"
#include "shell/widgets/PersonStandyNode.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kWornIconTag = 10000;

int abilityOf(int heroId) {
    const DBRole& heroes = *DBRole::sharedInstance();
    return GameFormula::AttrToAbility(heroes.getRoleAttr(heroes.getRowDataByID(heroId)));
}

}  // namespace

void HeroBlock::bind(Node& node) {
    node_ = &node;
    // Each call adds another figure, so a block is to be bound once.
    figure_ = &node.need("roleNode").add<PersonStandyNode>();
}

void HeroBlock::showHero(int heroId) {
    const MonsterConfig_t* hero = MonsterConfig::sharedInstance()->getHeroConfig(heroId);
    // An unknown id leaves the previous hero on show.
    if (!hero) return;
    node_->need<Text>("roleName").setText(word(hero->name));
    node_->need<Text>("roleDesc").setText(word(hero->desc));
    figure_->setHeroID(heroId);
    showExp(heroId);
}

void HeroBlock::showExp(int heroId) {
    const DBRole& heroes = *DBRole::sharedInstance();
    const RoleLevel_t progress = heroes.getExp(heroes.getRowDataByID(heroId));
    node_->need<Text>("lvText").setText(levelText(progress.level.getInt()));
    Node& bar = node_->need("barBG");
    bar.need<LoadingBar>("expBar").setPercent(static_cast<float>(progress.percent));
    bar.need<Text>("expText").setText(fmt::format("{}/{}", progress.exp.getInt(), progress.span));
}

void HeroBlock::showAbility(int heroId) {
    node_->need<Digits>("abilityTextAtlas").setText(std::to_string(abilityOf(heroId)));
}

void HeroBlock::rollAbility(int heroId) {
    // Once the roller exists it just gets a new target. The first call creates it and gives it the
    // current score as its starting number.
    if (roller_) return roller_->setTargetNumber(abilityOf(heroId));
    Digits& score = node_->need<Digits>("abilityTextAtlas");
    roller_ = &score.add<ChangeTextNode>();
    roller_->setDefaultNumber(score, abilityOf(heroId));
}

void HeroBlock::showWorn(int heroId, const IconClick& click) {
    // The icons are taken off the screen while worn_ still knows them. Pointers obtained earlier
    // from wornIcons or firstWornIcon must not be used after this.
    for (const auto& [slot, icon] : worn_) icon->removeFromParent();
    worn_.clear();

    const DBRole& heroes = *DBRole::sharedInstance();
    for (const auto& [slot, rowId] : heroes.getParts(heroes.getRowDataByID(heroId))) {
        const Row piece = DBItem::sharedInstance()->getItemByID(rowId);
        // A slot whose item is not found stays empty and gets no entry in worn_, so firstWornIcon
        // passes over it.
        if (!piece) continue;
        // The piece in slot 3 goes into the node "parts_3".
        Node& holder = node_->need(fmt::format("parts_{}", slot));
        ItemIcon& icon = holder.add<ItemIcon>();
        icon.setTag(kWornIconTag);
        icon.setItemData(piece);
        icon.setScale(ItemIcon::kSmallScale);
        icon.setPosition(holder.size().centre());
        icon.clickAction = click;
        worn_[slot] = &icon;
    }
}

}  // namespace pelmora
