/*
 * Fills a panel that compares a skill's present level with the next, figure by figure. The static
 * opener packs hero and skill into the panel's single int argument, and openLayer unpacks it, so
 * the two must change together.
 */
#include "screens/LayerSkillDesc.h"

#include <fmt/format.h>

#include "config/tables/LanguageConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "config/tables/SkillConfig.h"
#include "db/records/DBRole.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "shell/PanelManager.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kHeroFactor = 10000;
constexpr int kIconTag = 5;
constexpr int kNameTag = 10;
constexpr int kDescriptionTag = 11;
constexpr int kFullLevelTag = 21;
constexpr int kNextColumnTag = 22;
constexpr std::array kPresentTags{31, 41, 51, 61};
constexpr std::array kNextTags{32, 42, 52, 62};
constexpr int kPerMille = 1000;

// Ratios are per mille, with 1000 as no bonus. Ratios of 1200 and 1150 give 200 + 150 = 350, shown
// as 35%; a fraction of a percent is dropped. A ratio of 0 is skipped, or it would count as minus
// 1000.
int attackBonusPercent(const SkillLevel_t& level) {
    int bonus = 0;
    for (const Attr element : {Attr::atn1, Attr::atn2}) {
        if (const int ratio = level.attr_ratio.get(element); ratio != 0) bonus += ratio - kPerMille;
    }
    return bonus * 100 / kPerMille;
}

// In the order of the rows.
std::array<std::string, kPresentTags.size()> figuresOf(const SkillLevel_t& level) {
    int added = 0;
    // Values of different attributes go into one sum, whatever their kind.
    for (const AttrData_t& attribute : level.attr) added += attribute.value.getInt();
    return {std::to_string(level.lv), fmt::format("{:.1f}", level.cd), fmt::format("{}%", attackBonusPercent(level)),
            std::to_string(added)};
}

}  // namespace

// Skill ids must stay below 10000 and end in the skill's index, because openLayer reads both back
// from the sum. Hero 12 with skill id 123 gives 120123: 120123 / 10000 is the hero, % 10000 the
// skill id and % 10 the index 3.
void LayerSkillDesc::open(int heroId, int index) {
    PanelManager::sharedInstance()->openTipsLayer(PanelId::SkillDesc, heroId * kHeroFactor + skillIdOf(heroId, index));
}

LayerSkillDesc::LayerSkillDesc() : UIBase(PanelId::SkillDesc, "UINode/Community/LayerSkillDesc.csb") {}

bool LayerSkillDesc::init() {
    if (!UIBase::init()) return false;
    setBlackBG(true);
    return true;
}

void LayerSkillDesc::openLayer(int param) {
    const Skill_t* skill = SkillConfig::sharedInstance()->getSkillConfig(param % kHeroFactor);
    if (!skill) return;
    const DBRole& heroes = *DBRole::sharedInstance();
    const int level = heroes.skillLevel(heroes.getRowDataByID(param / kHeroFactor), param % 10);
    const SkillLevel_t* present = skill->getLevel(level);
    const SkillLevel_t* next = skill->getLevel(level + 1);

    root().need<Text>(kNameTag).setText(word(skill->name));
    root().need<Text>(kDescriptionTag).setText(word(skill->desc));
    if (!skill->icon.empty()) root().need<Sprite>(kIconTag).setImage(resource(skill->icon));
    root().need(kNextColumnTag).setVisible(next != nullptr);
    root().need(kFullLevelTag).setVisible(next == nullptr);
    if (!present) return;

    const auto before = figuresOf(*present);
    // At the last level the present figures stand in for the next, so no row differs and none
    // turns green; the column is hidden then anyway.
    const auto after = figuresOf(next ? *next : *present);
    for (std::size_t row = 0; row < before.size(); ++row) {
        root().need<Text>(kPresentTags[row]).setText(before[row]);
        Text& figure = root().need(kNextColumnTag).need<Text>(kNextTags[row]);
        figure.setText(after[row]);
        if (after[row] != before[row]) figure.setColor(kGreen);
    }
}

}  // namespace pelmora
