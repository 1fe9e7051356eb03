/*
 * Fills a popup on a dark background with a hero's portrait, level, name, story, power and
 * attributes. setRowData keeps the row and redraws everything from it through refreshTip, which
 * looks up the hero's config by the row's hero id and leaves the layout as it is if there is none.
 */
#include "shell/widgets/RoleDescTip.h"

#include "config/tables/LanguageConfig.h"
#include "config/tables/MonsterConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "config/values/GameFormula.h"
#include "db/records/DBRole.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Digits.h"
#include "shell/widgets/ItemFacts.h"

namespace pelmora {
using namespace engine;

namespace {

// The attribute rows take two tags each from kFirstAttribute on, a caption and then its value. Row
// 3 has 46 and 47, and the eighth and last row ends at 55.
enum Tag { kHead = 2, kPortrait = 9, kPower = 21, kLevel = 31, kName = 32, kStory = 33, kFirstAttribute = 40 };
constexpr int kAttributeRows = 8;

}  // namespace

RoleDescTip::RoleDescTip() : UIBase(PanelId::RoleDescTip, "UINode/Community/RoleDescTip.csb") {}

bool RoleDescTip::init() {
    if (!UIBase::init()) return false;
    setBlackBG(true);
    return true;
}

void RoleDescTip::setRowData(Row hero) {
    hero_ = std::move(hero);
    refreshTip();
}

void RoleDescTip::refreshTip() {
    const auto* hero = MonsterConfig::sharedInstance()->getHeroConfig(DBRole::heroIdOf(hero_));
    if (!hero) return;
    const DBRole& heroes = *DBRole::sharedInstance();
    const AttrMap attributes = heroes.getRoleAttr(hero_);
    root().need(kPortrait).need<Sprite>(kHead).setImage(resource(hero->icon));
    root().need<Text>(kLevel).setText(levelText(heroes.getExp(hero_).level.getInt()));
    root().need<Text>(kName).setText(word(hero->name));
    root().need<Text>(kStory).setText(word(hero->desc));
    // Power is worked out from the whole map, including attributes that get no row below.
    root().need<Digits>(kPower).setText(std::to_string(GameFormula::AttrToAbility(attributes)));

    const auto shown = shownAttributes(attributes);
    // Runs over the rows of the layout and not over the attributes, so that unused rows are hidden
    // and a ninth attribute is dropped. The continue keeps shown[row] within range.
    for (int row = 0; row < kAttributeRows; ++row) {
        auto& caption = root().need<Text>(kFirstAttribute + 2 * row);
        auto& value = root().need<Text>(kFirstAttribute + 2 * row + 1);
        caption.setVisible(row < std::ssize(shown));
        value.setVisible(caption.visible());
        if (!caption.visible()) continue;
        caption.setText(attributeCaption(shown[row]));
        value.setText(shown[row].value.getString());
    }
}

}  // namespace pelmora
