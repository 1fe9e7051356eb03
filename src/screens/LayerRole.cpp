/*
 * Turns the item popup's requests into changes to the bag and the worn slots, then redraws what
 * they touched. Both requests pass through readRequest, and wearParts chooses between opening,
 * wearing and using. The redraws nest: refreshRoleParts covers the worn pieces, the experience and
 * the bag, and ends in refreshItems, which also updates an open bulk sell popup and the red dots.
 * `hero_` and `bagTab_` decide what is shown, so they have to be set before a redraw.
 */
#include "screens/LayerRole.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/Notices.h"
#include "config/ShellLink.h"
#include "config/tables/ChestConfig.h"
#include "config/tables/LanguageConfig.h"
#include "config/values/Arithmetic.h"
#include "config/values/Parame.h"
#include "db/Bag.h"
#include "db/records/DBItem.h"
#include "screens/LayerSell.h"
#include "shell/PanelManager.h"
#include "shell/RandomInt.h"
#include "shell/widgets/ItemDescTip.h"
#include "shell/widgets/ItemFacts.h"
#include "shell/widgets/ItemIcon.h"
#include "shell/widgets/UIPackage.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kGridTag = 399;
// openBulkSell gives the popup this name, and refreshItems finds it again by it.
constexpr char kBulkSellName[] = "LayerSell";
// Values of `partsType` in the order the bag lists them; type 2 comes before type 1.
constexpr std::array kSlotOrder{kWeaponSlot, 0, 2, 1, 3, 4};

// What the popup asked for, cut down to what the bag still holds. Without an item there is nothing to act on.
struct Request {
    Row row;
    const ItemConfig_t* item = nullptr;
    int count = 0;
};

// For "15-3" with two left in row 15, the count becomes 2. A count of 0 or less leaves `item`
// null, which is the one thing callers have to test.
Request readRequest(const std::string& text) {
    const DBItem& bag = *DBItem::sharedInstance();
    const parame_t parts(text, "-");
    const Row row = bag.getItemByID(parts.getParameInt(0));
    const int count = std::min(parts.getParameInt(1), bag.getItemCountByData(row));
    return {row, count > 0 ? DBItem::configOf(row) : nullptr, count};
}

// Slot by slot, the strongest first.
std::vector<Row> inDisplayOrder(const std::vector<Row>& pieces) {
    // Sorted by place in kSlotOrder, then by negated ability, so 300 comes before 120 as -300 <
    // -120. A type not in kSlotOrder gets the place after the last and is listed at the end. A
    // multimap keeps pieces that tie on both, in the order they came.
    std::multimap<std::pair<std::ptrdiff_t, int>, Row> ranked;
    for (const Row& piece : pieces) {
        const auto place = std::ranges::find(kSlotOrder, DBItem::configOf(piece)->partsType) - kSlotOrder.begin();
        ranked.emplace(std::pair{place, -abilityOf(piece)}, piece);
    }
    std::vector<Row> ordered;
    for (const auto& [rank, piece] : ranked) ordered.push_back(piece);
    return ordered;
}

bool hasBetterPieceInBag(const Row& hero) {
    const DBItem& bag = *DBItem::sharedInstance();
    WornParts worn = DBRole::sharedInstance()->getParts(hero);
    return std::ranges::any_of(bag.getPackageItems(DBRole::heroIdOf(hero), kItemType::Equipment),
                               [&](const Row& piece) {
                                   const Row rival = bag.getItemByID(worn[DBItem::configOf(piece)->partsType]);
                                   // An empty slot has no rival, so any piece that goes there
                                   // counts as better. Equal ability does not.
                                   return !rival || abilityOf(piece) > abilityOf(rival);
                               });
}

// The word for what using the item gives; null when it gives nothing.
const char* gainWord(const ItemConfig_t& item) {
    if (item.use == "AddCrystal") return "item_name_zuanshi_001";
    if (item.use == "AddGold") return "item_name_0001";
    if (item.use == "AddEnergy") return "item_name_tili_001";
    return item.use == "AddExp" ? "exp" : nullptr;
}

}  // namespace

LayerRole::LayerRole() : HeroPanel(PanelId::Role, "UINode/Community/LayerRole.csb") {
    s_instance = this;
}

LayerRole::~LayerRole() {
    // A newer screen may already have registered itself before this one is destroyed; its pointer
    // must not be cleared.
    if (s_instance == this) s_instance = nullptr;
}

bool LayerRole::init() {
    if (!HeroPanel::init()) return false;
    borrowGrid(kGridTag, nullptr);
    observe(notice::kBagChanged, [this](const Payload& itemId) { DBItemItemViewRefresh(itemId.as<int>(), bagTab_); });
    observe(notice::kUseItem, [this](const Payload& request) { wearParts(request.as<std::string>()); });
    observe(notice::kSellItem, [this](const Payload& request) { wearPartsDel(request.as<std::string>()); });
    return true;
}

void LayerRole::openLayer(int param) {
    takeHeroFrom(param);
    // Hero and tab are both set before heroChanged, which draws from them.
    bagTab_ = static_cast<kItemType>(tabFrom(param, static_cast<int>(bagTab_)));
    heroChanged();
}

void LayerRole::buttonClick(Button& sender, TouchEvent event) {
    if (const auto tab = tabOf(sender)) {
        // A tap on the open tab changes nothing, so the bag is not filled again.
        if (static_cast<kItemType>(*tab) == bagTab_) return;
        bagTab_ = static_cast<kItemType>(*tab);
        refreshItems();
        refreshSelectBtn();
    } else if (sender.name() == "btnSell") {
        openBulkSell();
    } else {
        HeroPanel::buttonClick(sender, event);
    }
}

bool LayerRole::checkRedDot() {
    const std::set<int> marked = ownedHeroesWhere(hasBetterPieceInBag);
    // The answer doesn't need an open screen; only the marks in the hero list do.
    if (s_instance) s_instance->heroList_.showRedDots(marked);
    return !marked.empty();
}

void LayerRole::heroChanged() {
    refreshSelectBtn();
    refreshRoleParts();
}

void LayerRole::refreshSelectBtn() {
    heroList_.select(hero_);
    showSelectedTab(static_cast<int>(bagTab_));
}

void LayerRole::refreshRoleParts() {
    // Comes before refreshItems, which puts its marks on the worn icons.
    block_.showWorn(hero_);
    block_.showHero(hero_);
    refreshExp();
    refreshItems();
}

void LayerRole::refreshExp() {
    block_.showExp(hero_);
    block_.rollAbility(hero_);
    refreshHome();
}

void LayerRole::refreshItems() {
    std::vector<Row> rows = DBItem::sharedInstance()->getPackageItems(hero_, bagTab_);
    const auto& worn = block_.wornIcons();
    // Old marks are cleared first, because the grid's callback below only switches them on.
    // Otherwise a slot would stay marked after its better piece was worn or sold.
    for (const auto& [slot, icon] : worn) icon->setShowDir(false, false);
    grid().heroId = hero_;
    if (bagTab_ == kItemType::Equipment) {
        rows = inDisplayOrder(rows);
        grid().setItems(rows, [&worn](int outdoneSlot, const Row&) {
            if (worn.contains(outdoneSlot)) worn.at(outdoneSlot)->setShowDir(true, false);
        });
    } else {
        grid().setItems(rows, nullptr);
    }
    root().need("emptyBag").setVisible(rows.empty());
    // The popup is looked for among this screen's siblings, and there is no parent until the
    // screen is attached. Passing false keeps the popup's quality filters as the player set them.
    if (auto* bulkSell = parent() ? parent()->child<LayerSell>(kBulkSellName) : nullptr)
        bulkSell->setItems(rows, false);
    checkRedDot();
}

void LayerRole::wearParts(const std::string& request) {
    const auto [row, item, count] = readRequest(request);
    if (!item) return;
    // The chest test comes first, so an item with an `openid` is opened whatever its type. Only
    // _useItem heeds the count; a chest request opens one chest.
    if (item->openid != 0) {
        openChest(row, *item);
    } else if (item->type == kItemType::Equipment) {
        wearOrTakeOff(row, *item);
    } else {
        _useItem(row, count, *item);
    }
}

void LayerRole::wearOrTakeOff(const Row& piece, const ItemConfig_t& item) {
    // Owner 0 fits anyone; a piece made for another hero is refused.
    if (item.owner != 0 && item.owner != hero_) return;
    DBRole& heroes = *DBRole::sharedInstance();
    // Read before the piece is taken off, since afterwards the answer would be no and a second tap
    // would put it back on instead of removing it. If hero 2 wears the piece and hero 1 asks for
    // it, this is false: hero 2 loses it and hero 1 gets it.
    const bool wasWorn = heroes.isItemEquipToRole(hero_, item.partsType, piece->id());
    heroes.takeOffEveryone(item.partsType, piece->id());
    if (!wasWorn) heroes.setSlot(hero_, item.partsType, piece->id());
    refreshRoleParts();
}

void LayerRole::openChest(const Row& chest, const ItemConfig_t& item) {
    const ChestBox_t* box = ChestConfig::getInstance()->getConfigChest(item.openid);
    // Without a config for the box, the chest stays in the bag.
    if (!box) return;
    for (const ItemData_t& prize : box->draw(hero_, randomInt)) addItemToBag(prize.id, prize.count.getInt(), true);
    DBItem::sharedInstance()->deleteItem(chest, 1, true);
    refreshItems();
}

void LayerRole::_useItem(const Row& row, int count, const ItemConfig_t& item) {
    // These items are spent on other panels, so they only lead there and none is used up here.
    if (item.use == "AddAdv" || item.use == "AddStrengthen") return giveWayTo(PanelId::Strengthen);
    if (item.use == "AddSKill") return giveWayTo(PanelId::Skill);

    if (const char* gain = gainWord(item)) {
        if (item.use == "AddExp") {
            bool levelled = false;
            // The product is capped so that a large stack can't overflow: 3 items of 500 give
            // 1500.
            DBRole::sharedInstance()->addExp(heroRow(), cappedProduct(item.num.getInt(), count), levelled);
            refreshExp();
        } else {
            DBItem::sharedInstance()->useItem(&item, count);
        }
        shellLink().showRichTip({{word("tips_itemBag_gt"), kWhite},
                                 {fmt::format("{} {}", word(gain), item.num.getInt()), item.qualityColor()},
                                 {fmt::format(" *{}", count), kWhite}},
                                nullptr);
    }
    DBItem::sharedInstance()->deleteItem(row, count, true);
    refreshItems();
}

void LayerRole::giveWayTo(int panelId) {
    // Nothing of this screen is used after the close; the panel to open comes from the parameter.
    closeBtnClick();
    PanelManager::sharedInstance()->openPanel(panelId, kFirstHero);
}

void LayerRole::wearPartsDel(const std::string& request) {
    const auto [row, item, count] = readRequest(request);
    if (!item) return;
    LayerSell::announceSale(cappedProduct(count, item->sellGold.getInt()));
    DBItem::sharedInstance()->deleteItem(row, count, true);
    refreshRoleParts();
}

void LayerRole::openBulkSell() {
    const auto popup = LayerSell::create();
    popup->setName(kBulkSellName);
    popup->setItems(DBItem::sharedInstance()->getPackageItems(hero_, bagTab_), true);
    // The popup hangs on the panel root, not on this screen, so it holds a weak reference and the
    // callback does nothing once the screen is gone.
    popup->setSellCallback([screen = Weak<LayerRole>(refTo(this))](const std::vector<Row>& rows) {
        if (const auto alive = screen.lock()) alive->_callbackSell(rows);
    });
    PanelManager::sharedInstance()->addToPanelRoot(popup, PanelManager::kPanelZ);
}

void LayerRole::_callbackSell(const std::vector<Row>& rows) {
    DBItem& bag = *DBItem::sharedInstance();
    for (const Row& row : rows) bag.deleteItem(row, bag.getItemCountByData(row), true);
    // Also hands the remaining rows back to the popup, while its sellTicked is still running.
    refreshItems();
}

}  // namespace pelmora
