/*
 * Builds one entry per configured hero and keeps the entries in step with the hero records. init
 * fills in the fixed parts, such as name, picture and price, once; refresh redraws the changing
 * parts, and runs again after a deployment, a withdrawal, a crystal change or a bought offer. The
 * action buttons of an entry carry the hero's id as user data, so buttonClick needs only a tag and
 * that id to pick the action. A purchase opens the hero's record and then goes through deploy, so
 * it meets the same team limit as a tap on the deploy button.
 */
#include "screens/LayerShop.h"

#include "config/Notices.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/MonsterConfig.h"
#include "config/tables/VipConfig.h"
#include "config/values/GameFormula.h"
#include "db/records/DBRole.h"
#include "engine/core/Settings.h"
#include "engine/ui/Digits.h"
#include "screens/widgets/Offers.h"
#include "screens/widgets/Prices.h"
#include "shell/PanelManager.h"
#include "shell/services/SDKManager.h"
#include "shell/tips/SceneLayerTop.h"
#include "shell/widgets/PersonStandyNode.h"
#include "shell/widgets/RoleDescTip.h"

namespace pelmora {
using namespace engine;

namespace {

enum EntryTag { kDescribe = 0, kName = 2, kForSale = 3, kOwned = 4 };
// kPrice here and kOwned above are both 4, so the price has to be looked up from the sale node and
// not from the entry.
enum ForSaleTag { kPriceIcon = 3, kPrice = 4, kBuy = 5, kTry = 6 };
enum OwnedTag { kDeployedMark = 1, kAbility = 3, kWithdraw = 24, kDeploy = 25 };

Row rowOf(int heroId) {
    return DBRole::sharedInstance()->getRowDataByID(heroId);
}

// The ids come from the same table that is searched here: init walks it and setUpEntry puts each
// id on its buttons.
const ItemMap& priceOf(int heroId) {
    return MonsterConfig::sharedInstance()->heroes().at(heroId).needItem;
}

void setUpEntry(Node& entry, int heroId, const MonsterConfig_t& hero) {
    entry.need<Text>(kName).setText(word(hero.name));
    entry.need("roleNode").add<PersonStandyNode>().setHeroID(heroId);
    Node& forSale = entry.need(kForSale);
    // A price of several items shows just the first. With an empty price the picture and text of
    // the layout stay.
    if (!hero.needItem.empty()) {
        const ItemData_t& shown = hero.needItem.begin()->second;
        showItemPicture(forSale.need<Sprite>(kPriceIcon), shown.id);
        forSale.need<Text>(kPrice).setText(std::to_string(shown.count.getInt()));
    }
    // Distinct names let the course point at one hero's button.
    for (const int tag : std::initializer_list<int>{kDescribe, kBuy, kTry, kWithdraw, kDeploy}) {
        Node& button = entry.need(tag);
        // The id is appended to the current name, so this may run only once per entry: a second
        // run for hero 3 would end the name in 33.
        button.setName(button.name() + std::to_string(heroId));
        button.setUserData(heroId);
    }
}

void showEntry(Node& entry, int heroId) {
    const Row row = rowOf(heroId);
    const bool deployed = DBRole::isGo(row);
    Node& forSale = entry.need(kForSale);
    // The sale part and the owned part swap on isOpen, so exactly one of them is visible.
    forSale.setVisible(!DBRole::isOpen(row));
    colourPrice(forSale.need<Text>(kPrice), priceOf(heroId));

    Node& owned = entry.need(kOwned);
    owned.setVisible(DBRole::isOpen(row));
    owned.need(kDeployedMark).setVisible(deployed);
    owned.need(kWithdraw).setVisible(deployed);
    owned.need(kDeploy).setVisible(!deployed);
    owned.need<Digits>(kAbility).setText(
        std::to_string(GameFormula::AttrToAbility(DBRole::sharedInstance()->getRoleAttr(row))));

    Node& badge = entry.need("chuzhan");
    badge.setVisible(deployed);
    // The hero stored as first gets 1 and any other gets 2. Until a choice is stored, kFirstHero
    // counts as first.
    badge.need<Digits>("text_chuzhan").setText(heroId == settings().getInt(kFirstRoleSetting, kFirstHero) ? "1" : "2");
}

}  // namespace

LayerShop::LayerShop() : UIBase(PanelId::Shop, "UINode/Community/LayerShop.csb") {}

LayerShop::~LayerShop() {
    customEvents().removeAll(notice::kCrystalChanged);
}

bool LayerShop::init() {
    if (!UIBase::init()) return false;
    setBlackBG(true);
    Node& list = root().need("heroList");
    for (int tag = 1; const auto& [id, hero] : MonsterConfig::sharedInstance()->heroes()) {
        // The tag follows the order of the hero table, so the layout needs a child for each hero,
        // numbered from 1.
        entries_[id] = &list.need(tag++).need("FileNode_open");
        setUpEntry(*entries_[id], id, hero);
    }
    // Comes after the loop, when the buttons have their final names.
    registerButtonsAnew();
    refresh();
    listen(notice::kCrystalChanged, [this](const Payload&) { refresh(); });
    observe(notice::kOfferBought, [this](const Payload&) { refresh(); });  // a gift bag may bring a hero
    return true;
}

void LayerShop::refresh() {
    // All entries are redrawn, not just the one that changed, because the first-role setting also
    // decides the number on another hero's badge.
    for (const auto& [id, entry] : entries_) showEntry(*entry, id);
}

void LayerShop::buttonClick(Button& sender, TouchEvent) {
    const int heroId = sender.userData<int>();
    switch (sender.tag()) {
        case kDescribe: {
            const auto description = RoleDescTip::create();
            description->setRowData(rowOf(heroId));
            return PanelManager::sharedInstance()->addToPanelRoot(description, PanelManager::kTipsZ);
        }
        case kBuy:
            return buy(heroId);
        case kTry:
            return tryHero(heroId);
        case kWithdraw:
            return withdraw(heroId);
        case kDeploy:
            return deploy(heroId);
    }
}

void LayerShop::buy(int heroId) {
    const TopupBase_t offer{.buy = priceOf(heroId)};
    VipConfig::getInstance()->buyOrder(&offer, 0, [&](const std::string& answer) {
        if (answer.empty()) return;
        // The record is opened before the deployment, because the redraw in deploy reads isOpen to
        // replace the price with the owned part.
        DBRole::sharedInstance()->openRole(rowOf(heroId));
        deploy(heroId);
        SDKManager::getInstance()->staticsEvents("hero", "buy", std::to_string(heroId));
    });
}

void LayerShop::deploy(int heroId) {
    // This check comes first, so a full team gets the tip whether or not the hero is already in
    // it.
    if (isTeamFull()) return SceneLayerTop::pushTipMsg(word("go_battle_more_two"));
    if (DBRole::isGo(rowOf(heroId))) return;
    DBRole& roles = *DBRole::sharedInstance();
    roles.goRole(rowOf(heroId), 1);
    customEvents().post(notice::kVipLevelChanged);
    // The team is counted after goRole. From an empty team, hero 3 makes the size 1 and is stored
    // as first; hero 5 then makes it 2 and leaves the setting at 3.
    if (roles.getRoleVecID().size() == 1) settings().setInt(kFirstRoleSetting, heroId);
    refresh();
}

void LayerShop::withdraw(int heroId) {
    // Without this, a hero who is not deployed would still cause a notice and a rewrite of the
    // first role.
    if (!DBRole::isGo(rowOf(heroId))) return;
    DBRole& roles = *DBRole::sharedInstance();
    roles.goRole(rowOf(heroId), 0);
    customEvents().post(notice::kVipLevelChanged);
    settings().setInt(kFirstRoleSetting, roles.getRoleVecID().front());
    refresh();
}

}  // namespace pelmora
