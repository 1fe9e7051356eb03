/*
 * Gives the screens about one hero their shared behaviour: switching heroes, decoding the opening
 * argument and the tab tags, and borrowing the bag grid. Subclasses supply heroChanged() and
 * refillGrid(), which are called from here. There is one grid for all panels, held by
 * UIPackageManager, so a panel may lose it to another; update() fetches it back once it is free,
 * and refills it then.
 */
#include "screens/HeroPanel.h"

#include "config/tables/ItemConfig.h"
#include "config/tables/MonsterConfig.h"
#include "engine/core/Numbers.h"
#include "engine/ui/ScrollView.h"
#include "screens/widgets/Marks.h"
#include "shell/MainScene.h"
#include "shell/PanelManager.h"
#include "shell/widgets/ItemIcon.h"
#include "shell/widgets/RoleDescTip.h"
#include "shell/widgets/UIPackage.h"
#include "shell/widgets/UIPackageManager.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kFirstTabTag = 20000;
constexpr int kLastTabTag = 29999;
constexpr int kRefillActionTag = 201;
constexpr float kRefillDelay = 0.1f;

}  // namespace

HeroPanel::~HeroPanel() {
    if (gridHolder_) UIPackageManager::getInstance()->popNode(*this);
}

bool HeroPanel::init() {
    if (!UIBase::init()) return false;
    setBlackBG(true);
    ScrollView& list = root().need<ScrollView>("sv_role");
    heroList_.fill(list);
    addAllTouchEvent(list);
    block_.bind(root().need("RoleAttrNode"));
    return true;
}

void HeroPanel::buttonClick(Button& sender, TouchEvent) {
    if (sender.name() == "RoleAttrBtn") {
        const auto description = RoleDescTip::create();
        description->setRowData(heroRow());
        PanelManager::sharedInstance()->addToPanelRoot(description, PanelManager::kTipsZ);
    } else if (const int chosen = HeroList::chosenBy(sender, *this); chosen != 0 && chosen != hero_) {
        // Set before the call, so that heroRow() already gives the new hero inside heroChanged().
        // A tap on the hero already shown never gets here.
        hero_ = chosen;
        heroChanged();
    }
}

Node* HeroPanel::getNodeByName(const std::string& name) {
    if (Node* button = UIBase::getNodeByName(name)) return button;
    if (!gridHolder_) return nullptr;
    const int itemId = parseInt(name);
    return itemId != 0 ? grid().getItem(itemId) : grid().getItem(name);
}

std::set<int> HeroPanel::ownedHeroesWhere(const std::function<bool(const Row&)>& test) {
    std::set<int> found;
    for (const auto& [id, hero] : MonsterConfig::sharedInstance()->heroes()) {
        const Row row = DBRole::sharedInstance()->getRowDataByID(id);
        if (hero.locked != 1 && DBRole::isOpen(row) && test(row)) found.insert(id);
    }
    return found;
}

void HeroPanel::takeHeroFrom(int param) {
    // An argument of 23 picks hero 3, and tabFrom() reads tab 2 from it. With 20 the hero stays.
    if (param % 10 > 0) hero_ = param % 10;
}

int HeroPanel::tabFrom(int param, int fallback) {
    // Digits above the tens are dropped, so 123 gives tab 2 just as 23 does.
    const int tab = param / 10 % 10;
    return tab > 0 ? tab : fallback;
}

std::optional<int> HeroPanel::tabOf(const Node& button) {
    if (button.tag() < kFirstTabTag || button.tag() > kLastTabTag) return std::nullopt;
    return button.tag() - kFirstTabTag;
}

void HeroPanel::refreshHome() {
    if (!MainScene::s_pInstance) return;
    MainScene::s_pInstance->refreshZl();
    MainScene::s_pInstance->ChangeRoleSelect();
}

void HeroPanel::showSelectedTab(int tab) {
    for (Button* button : buttons()) {
        // Buttons without a tab tag are skipped; compared directly, their empty value would count
        // as an unselected tab.
        if (const auto own = tabOf(*button)) showSelected(*button, own == tab);
    }
}

UIPackage& HeroPanel::grid() {
    return UIPackageManager::getInstance()->package();
}

void HeroPanel::borrowGrid(int holderTag, HeroBlock::IconClick click) {
    gridHolder_ = &root().need(holderTag);
    gridClick_ = std::move(click);
    UIPackageManager::getInstance()->setPushNode(*gridHolder_, gridClick_);
    // update() dereferences gridHolder_, so the holder has to be set by now.
    setUpdating(true);
}

// A panel opened over this one may have borrowed the grid in turn; it comes back when that one has gone.
void HeroPanel::update(float) {
    // A grid with any parent is left alone, be it this panel's holder or another's, so the refill
    // happens once on its return and not every frame.
    if (!isOpened() || grid().parent()) return;
    UIPackageManager::getInstance()->setPushNode(*gridHolder_, gridClick_);
    refillGrid();
}

void HeroPanel::DBItemItemViewRefresh(int itemId, kItemType kind) {
    const ItemConfig_t* item = ItemConfig::sharedInstance()->getItemConfig(itemId);
    // An owner of 0 passes for whichever hero is shown. A refill already waiting covers this
    // notice too.
    if (!item || item->type != kind || (item->owner != 0 && item->owner != hero_) || hasAction(kRefillActionTag))
        return;
    const auto refill = [this] {
        // Another panel may have taken the grid during the delay. Nothing is lost by skipping,
        // since update() refills it when it comes back.
        if (grid().parent() == gridHolder_) refillGrid();
    };
    run(act::sequence(act::delay(kRefillDelay), act::call(refill)), kRefillActionTag);
}

}  // namespace pelmora
