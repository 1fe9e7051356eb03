/*
 * Lets the player pick a number of packs, shows what they cost and trades the price for the items.
 * setItemConfigID() has to come first, as it loads the pack's size and price; setNum() then
 * redraws count and total from them at each change, and buy() works the price out afresh from the
 * same fields.
 */
#include "screens/LayerBuybatch.h"

#include <fmt/format.h>

#include "config/ItemIds.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/ShopPropsConfig.h"
#include "config/tables/VipConfig.h"
#include "config/values/Arithmetic.h"
#include "db/Bag.h"
#include "screens/LayerShopEquip.h"
#include "screens/widgets/Prices.h"
#include "screens/widgets/Rewards.h"

namespace pelmora {
using namespace engine;

namespace {

enum Tag {
    kIconHolder = 1,
    kIconGroup = 3,
    kMore = 10,
    kFewer = 11,
    kBuy = 12,
    kPriceIcon = 20,
    kCount = 21,
    kTotal = 22,
    kName = 270,
};
constexpr int kCountStep = 10;

}  // namespace

LayerBuybatch::LayerBuybatch() : UIBase(PanelId::Popup, "UINode/Community/LayerBuybatch.csb") {}

bool LayerBuybatch::init() {
    if (!UIBase::init()) return false;
    setBlackBG(true);
    return true;
}

void LayerBuybatch::onTouchEnded(const Touch&) {
    if (isOpened()) closeBtnClick();
}

void LayerBuybatch::setItemConfigID(int itemId) {
    itemId_ = itemId;
    const ItemConfig_t* item = ItemConfig::sharedInstance()->expectItem(itemId);
    if (!item) return;
    placeIcon(root().need(kIconGroup).need(kIconHolder), itemId, {}).clickable = false;
    root().need<Text>(kName).setText(word(item->name));

    const ShopItem_t* offer = ShopPropsConfig::getInstance()->getShopItemConfigMapEquipByID(itemId);
    // An item the shop does not offer counts as a pack of one with an empty price, and buy() takes
    // an empty price as nothing to sell.
    packSize_ = offer ? offer->num : 1;
    packPrice_ = offer ? offer->needItem : ItemMap{};
    setNum(1);
    sources_.show(root(), *item);
}

ItemMap LayerBuybatch::totalPrice() const {
    ItemMap total;
    // Each part of the price is multiplied by itself: if a pack costs 50 of one item and 2 of
    // another, three packs cost 150 and 6.
    for (const auto& [id, part] : packPrice_) addCount(total, id, cappedProduct(part.count.getInt(), packs_));
    return total;
}

void LayerBuybatch::setNum(int packs) {
    packs_ = packs;
    // Three packs of five read "3*5", while three single items read "3".
    root().need<Text>(kCount).setText(packSize_ > 1 ? fmt::format("{}*{}", packs, packSize_) : std::to_string(packs));

    ItemMap price = totalPrice();
    // For display only, since buy() goes by packPrice_. It also gives the price an entry, which
    // rbegin() below needs.
    if (price.empty()) addCount(price, kGoldItem, packs);
    int total = 0;
    for (const auto& [id, part] : price) total = cappedSum(total, part.count.getInt());
    // One icon stands for the whole price, that of its last entry, though the total sums all
    // entries.
    showItemPicture(root().need<Sprite>(kPriceIcon), price.rbegin()->first);
    Text& amount = root().need<Text>(kTotal);
    amount.setText(std::to_string(total));
    colourPrice(amount, price);
}

void LayerBuybatch::addNum(int packs) {
    // One pack and ten more make 11, and ten fewer make 1 again. Ten fewer than 1 would be -9 and
    // is held at 1.
    setNum(std::max(packs_ + packs, 1));
}

void LayerBuybatch::buttonClick(Button& sender, TouchEvent) {
    if (sender.tag() == kMore) addNum(kCountStep);
    if (sender.tag() == kFewer) addNum(-kCountStep);
    if (sender.tag() == kBuy) buy();
    if (ItemSources::isSourceButton(sender)) goToSource(sender);
}

void LayerBuybatch::buy() {
    if (packPrice_.empty()) return;
    const ItemMap price = totalPrice();
    if (removeItemsFromBag(price, true)) {
        // Bought goods are counted in items, not packs: three packs of five add 15.
        const int units = cappedProduct(packs_, packSize_);
        VipConfig::getInstance()->buyItem(price, itemId_, units);
        addItemToBag(itemId_, units, true);
    }
    closeThis();
}

void LayerBuybatch::goToSource(const Node& button) {
    closeThis();
    // Only the equipment shop has a tab to choose; for any other result the cast gives null and
    // the step is skipped.
    if (auto* shop = dynamic_cast<LayerShopEquip*>(sources_.follow(button))) {
        shop->setTable(*button.userData<const ShopItemConfig_t*>());
    }
}

}  // namespace pelmora
