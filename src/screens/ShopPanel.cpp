/*
 * Runs a shop of category tabs above a horizontal list of offers. Tabs, rows and row buttons carry
 * pointers to their category or offer as user data, and taps are answered by reading these back.
 * setTable fills the list for a category, reusing rows made earlier, and ends in refresh, which
 * colours the prices; notices about gold, crystals and the bag lead to refresh as well. A tap on a
 * buy button goes to the subclass through buy, which can settle the purchase with buyAtOnce.
 */
#include "screens/ShopPanel.h"

#include <fmt/format.h>
#include <limits>

#include "config/Notices.h"
#include "config/tables/AchievementConfig.h"
#include "config/tables/ItemConfig.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "config/tables/VipConfig.h"
#include "db/Bag.h"
#include "screens/widgets/Prices.h"
#include "shell/PanelManager.h"
#include "shell/widgets/ItemDescTip.h"
#include "shell/widgets/UIShopBtn.h"

namespace pelmora {
using namespace engine;

namespace {

enum PanelTag { kTabList = 9, kRowList = 10 };
enum RowTag { kQualityFrame = 1, kName = 3, kDescription = 4, kPriceGroup = 5, kPictureGroup = 10 };
enum PictureTag { kPicture = 1, kLight = 2 };
enum PriceTag { kPriceIcon = 3, kBuy = 5, kPriceText = 10 };

constexpr ScrollArrows::Rules kArrows{.backTag = 8, .forwardTag = 7, .step = 200, .endShare = 0.05f};
constexpr char kTabPicture[] = "UINode/Community/res_new/black_back/black_back_130_22.png";
constexpr float kTabFontSize = 24;
constexpr float kSelectedTabFontSize = 28;
constexpr float kLightTurnSeconds = 2.5f;

void showPrice(Node& group, const ShopItem_t& offer) {
    Text& amount = group.need<Text>(kPriceText);
    // Rows are reused, so the amount of the offer shown here before is cleared first.
    amount.setText({});
    for (const auto& [id, part] : offer.needItem) {
        showItemPicture(group.need<Sprite>(kPriceIcon), id);
        amount.setText(std::to_string(part.count.getInt()));
    }
    Node& buy = group.need(kBuy);
    // The name varies with the item, so buttonClick recognises this button by its tag instead.
    buy.setName(fmt::format("buyBtn{}", offer.itemID));
    buy.setUserData(&offer);
}

void showOffer(Node& row, const ShopItem_t& offer, const ItemConfig_t& item) {
    row.setVisible(true);
    row.setUserData(&offer);
    Button& frame = row.need<Button>(kQualityFrame);
    frame.setImages(fmt::format("item_color_0{}.png", item.quality));
    frame.setUserData(&offer);

    Text& name = row.need<Text>(kName);
    // A bundle shows its size: five of an item called Potion read "Potion *5", a single one reads
    // "Potion".
    name.setText(offer.num == 1 ? word(item.name) : fmt::format("{} *{}", word(item.name), offer.num));
    name.setColor(item.qualityColor());
    row.need<Text>(kDescription).setText(word(item.desc));
    row.need(kPictureGroup).need<Sprite>(kPicture).setImage(resource(offer.icon));
    showPrice(row.need(kPriceGroup), offer);
}

void item_call(const ShopItem_t& offer) {
    const auto popup = ItemDescTip::create(true);
    popup->setItemConfigID(offer.itemID);
    PanelManager::sharedInstance()->addToPanelRoot(popup, PanelManager::kTipsZ);
}

}  // namespace

ShopPanel::ShopPanel(int panelId, std::string layoutPath, const char* tabEvent)
    : UIBase(panelId, std::move(layoutPath)), tabEvent_(tabEvent) {}

ShopPanel::~ShopPanel() {
    // The handlers registered under these names capture this, so they must not outlive the panel.
    customEvents().removeAll(tabEvent_);
    customEvents().removeAll(notice::kCrystalChanged);
}

bool ShopPanel::init() {
    if (!UIBase::init()) return false;
    setBlackBG(true);
    tabs_ = &root().need<ListView>(kTabList);
    tabs_->setScrollBarOpacity(0);
    rows_ = &root().need<ListView>(kRowList);
    arrows_.bind(root(), *rows_, kArrows);
    setUpdating(true);

    listen(tabEvent_, [this](const Payload& tab) { callback_btnTable(*tab.as<UIShopBtn*>()); });
    listen(notice::kCrystalChanged, [this](const Payload&) { refresh(); });
    // These notices all touch what the player can pay, so the prices on show are coloured again.
    for (const auto change : {notice::kGoldChanged, notice::kItemCountChanged, notice::kBagChanged}) {
        observe(change, [this](const Payload&) { refresh(); });
    }
    return true;
}

void ShopPanel::setCategories(const std::vector<ShopItemConfig_t>& categories) {
    for (const ShopItemConfig_t& category : categories) {
        const auto tab =
            UIShopBtn::create(kTabPicture, kTabFontSize, kTabPicture, kSelectedTabFontSize, category.desc, tabEvent_);
        tab->setName(category.tutorialname);
        tab->setTag(category.type);
        // This is the address of the caller's element, not a copy, so the vector must outlive the
        // tabs and must not be reallocated.
        tab->setUserData(&category);
        tabs_->addItem(tab);
    }
    enableOutlineChildrens(*tabs_);
    // Without categories nothing is shown and category_ stays null.
    if (!categories.empty()) setTable(categories.front());
}

void ShopPanel::callback_btnTable(const Node& tab) {
    // An override of setTable may refuse the category. category_ then keeps its old value, and the
    // deferred showSelectedTab puts the mark back on the old tab.
    setTable(*tab.userData<const ShopItemConfig_t*>());
    // The tab goes on to select itself, even if its category was refused.
    nextTick([this] { showSelectedTab(); });
}

void ShopPanel::showSelectedTab() {
    for (const auto& tab : tabs_->items()) {
        // Addresses are compared, so setTable has to be given the very object that the tab holds,
        // not an equal copy.
        const bool selected = tab->userData<const ShopItemConfig_t*>() == category_;
        static_cast<UIShopBtn&>(*tab).setButttonState(selected ? UIShopBtn::Selected : UIShopBtn::Normal);
    }
}

void ShopPanel::setTable(const ShopItemConfig_t& category) {
    // Showing the same category again keeps the scroll position.
    if (category_ != &category) rows_->scrollToOffset(0);
    category_ = &category;
    showSelectedTab();
    // Rows of the previous category are hidden first; showOffer makes those it fills visible
    // again, and the surplus stays hidden for later use.
    for (const auto& row : rows_->items()) row->setVisible(false);
    for (std::size_t shown = 0; const ShopItem_t& offer : category.entries) {
        const ItemConfig_t* item = lists(offer) ? ItemConfig::sharedInstance()->expectItem(offer.itemID) : nullptr;
        // The counter advances just for offers that are drawn, so the visible rows stand at the
        // front without gaps. With offers A, B and C and B refused by lists, A takes row 0 and C
        // row 1.
        if (item) showOffer(rowAt(shown++), offer, *item);
    }
    // The rows need their final places before centreShortRow measures them.
    rows_->layOut();
    centreShortRow();
    refresh();
}

// A category with fewer offers than the shelf holds stands in the middle of it, not against its left end with a bare
// stretch beside it.
void ShopPanel::centreShortRow() {
    // The two bounds start out crossed. If no row is visible they stay so, and the test for left >
    // right ends the method.
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const auto& row : rows_->items()) {
        if (!row->visible()) continue;
        left = std::min(left, row->box().minX());
        right = std::max(right, row->box().maxX());
    }
    // On a shelf 1000 wide with visible rows from 10 to 610, 400 is spare and the rows move by 400
    // / 2 - 10 = 190, which leaves 200 free at both ends. Rows that fill the shelf or exceed it
    // stay where they are.
    const float spare = rows_->size().width - (right - left);
    if (left > right || spare <= 0) return;
    for (const auto& row : rows_->items()) row->setPosition(row->position() + Vec2{spare / 2 - left, 0});
}

Node& ShopPanel::rowAt(std::size_t index) {
    // setTable asks for rows 0, 1, 2 and so on, so the index is at most one past the last row, and
    // that is when a new one is made.
    if (index == rows_->items().size()) {
        const auto row = make<Layout>("UINode/Community/nodechild/NodeShopEquip_ep.csb");
        enableOutlineChildrens(*row);
        addAllTouchEvent(*row);
        // The endless turn is started once, when the row is made; starting it in showOffer would
        // stack another on each reuse.
        row->need(kPictureGroup).need(kLight).run(act::forever(act::rotateBy(kLightTurnSeconds, 360)));
        rows_->addItem(row);
    }
    return *rows_->items()[index];
}

void ShopPanel::refresh() {
    for (const auto& row : rows_->items()) {
        // The visible rows come first, so the first hidden one ends the work.
        if (!row->visible()) break;
        colourPrice(row->need(kPriceGroup).need<Text>(kPriceText), row->userData<const ShopItem_t*>()->needItem);
    }
}

void ShopPanel::buttonClick(Button& sender, TouchEvent) {
    arrows_.press(sender);
    const auto* offer = sender.userData<const ShopItem_t*>();
    // Buttons without an offer, such as the arrows, end here.
    if (!offer) return;
    // The quality frame and the buy button hold the same offer; the tag decides between buying and
    // showing the description.
    if (sender.tag() == kBuy) {
        buy(*offer);
    } else {
        item_call(*offer);
    }
}

void ShopPanel::buyAtOnce(const ShopItem_t& offer, std::string_view achievementTrigger) {
    // The price is taken first. If that fails, nothing is granted and neither the achievement nor
    // the VIP purchase is counted.
    if (!removeItemsFromBag(offer.needItem, true)) return;
    addItemToBag(offer.itemID, offer.num, true);
    AchievementConfig::getInstance()->execute(kDailyAchievements, achievementTrigger, parame_t("1"));
    VipConfig::getInstance()->buyItem(offer.needItem, offer.itemID, offer.num);
}

}  // namespace pelmora
