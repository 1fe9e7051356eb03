/*
 * Builds a column of buttons, one for each configured hero, and keeps pointers to them for marking
 * the selected hero and placing red dots. Buttons are matched to heroes through their tags, which
 * heroOf expects to be the hero's id plus kHeroTagBase.
 */
#include "screens/widgets/HeroList.h"

#include "config/tables/MonsterConfig.h"
#include "engine/ui/ScrollView.h"
#include "screens/widgets/Marks.h"
#include "shell/PanelManager.h"
#include "shell/UIBase.h"
#include "shell/widgets/SelectRoleBtn.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr float kCell = 100;
constexpr int kFewestCells = 4;
// Room above the first button and below the last, where the selected one's mark hangs over its edge.
constexpr float kEndMargin = 10;
constexpr int kHeroTagBase = 10000;
constexpr int kSelectedZ = 99;
constexpr Vec2 kRedDotOffset{10, -30};

int heroOf(const Node& button) {
    return button.tag() - kHeroTagBase;
}

}  // namespace

void HeroList::fill(ScrollView& view) {
    const MonsterMap& heroes = MonsterConfig::sharedInstance()->heroes();
    // The first button goes to the top and top then moves down by a cell each time. With 3 heroes
    // the minimum of 4 cells applies: top starts at 410, the content is 420 high, and the button
    // centres lie at 360, 260 and 160.
    float top = kCell * static_cast<float>(std::max(static_cast<int>(heroes.size()), kFewestCells)) + kEndMargin;
    view.setScrollBarOpacity(0);
    view.setContentSize({kCell, top + kEndMargin});
    for (const auto& [id, hero] : heroes) {
        SelectRoleBtn& button = view.content().add<SelectRoleBtn>();
        button.setRoleID(id);
        button.setPosition({kCell / 2, top - kCell / 2});
        buttons_.push_back(&button);
        top -= kCell;
    }
}

void HeroList::select(int heroId) const {
    for (SelectRoleBtn* button : buttons_) {
        const bool selected = heroOf(*button) == heroId;
        // The selected button is drawn over its neighbours, and the others return to their own id
        // as order. This needs hero ids below kSelectedZ.
        button->setZ(selected ? kSelectedZ : heroOf(*button));
        showSelected(*button, selected);
    }
}

void HeroList::showRedDots(const std::set<int>& heroIds) const {
    // Heroes outside the set are passed false, which removes a dot shown earlier.
    for (SelectRoleBtn* button : buttons_) showRedDot(*button, heroIds.contains(heroOf(*button)), kRedDotOffset);
}

int HeroList::chosenBy(Button& sender, UIBase& panel) {
    const auto* button = dynamic_cast<SelectRoleBtn*>(&sender);
    if (!button) return 0;
    if (button->isOpen()) return heroOf(*button);
    // The panel closes before the shop opens, and the 0 tells the caller that no hero was chosen.
    panel.closeBtnClick();
    PanelManager::sharedInstance()->openPanel(PanelId::Shop, 0);
    return 0;
}

}  // namespace pelmora
