/*
 * Adds to ShopPanel a category that can be locked, a currency counter and a second way to buy.
 * openLayer turns a position into a category and passes it to setTable, which may refuse the tower
 * category before ShopPanel sees it. refresh extends the base redraw with the counter, and buy
 * picks its path by the offered item.
 */
#include "screens/LayerShopProps.h"

#include "config/ItemIds.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/OpenConfig.h"
#include "config/tables/ShopPropsConfig.h"
#include "db/records/DBItem.h"
#include "screens/LayerBuybatch.h"
#include "shell/PanelManager.h"
#include "shell/tips/SceneLayerTop.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kTowerCategory = 7;
constexpr int kTowerCounterTag = 100;
constexpr int kCounterTextTag = 2;

}  // namespace

LayerShopProps::LayerShopProps()
    : ShopPanel(PanelId::ShopProps, "UINode/Community/LayerShopProps.csb", "LayerShopProps_RefreshView") {
    s_instance = this;
}

LayerShopProps::~LayerShopProps() {
    if (s_instance == this) s_instance = nullptr;
}

bool LayerShopProps::init() {
    if (!ShopPanel::init()) return false;
    setCategories(ShopPropsConfig::getInstance()->categories());
    return true;
}

void LayerShopProps::openLayer(int position) {
    const auto& categories = ShopPropsConfig::getInstance()->categories();
    if (categories.empty()) return;
    // The cast turns a negative position into a huge index, so one comparison covers both ends.
    // With 3 categories, 2 opens the last, while 3 and -1 open the first.
    const auto index = static_cast<std::size_t>(position);
    setTable(categories[index < categories.size() ? index : 0]);
}

void LayerShopProps::setTable(const ShopItemConfig_t& category) {
    // A non-empty answer from testIf means the tab stays shut. Returning before the base call
    // keeps the category that was shown.
    if (category.type == kTowerCategory &&
        !OpenConfig::getInstance()->testIf("panel", PanelId::FloorPoint, false).empty()) {
        return SceneLayerTop::pushTipMsg(word("open_tower_after"));
    }
    ShopPanel::setTable(category);
}

void LayerShopProps::refresh() {
    ShopPanel::refresh();
    Node& counter = root().need(kTowerCounterTag);
    // category() can be null, so it is tested before its type is read.
    counter.setVisible(category() && category()->type == kTowerCategory);
    const int owned = DBItem::sharedInstance()->getItemCountByBaseID(kTowerCurrencyItem);
    counter.need<Text>(kCounterTextTag).setText(std::to_string(owned));
}

void LayerShopProps::buy(const ShopItem_t& offer) {
    // The batch panel is given nothing but an item id, so an offer without one has to be bought
    // directly.
    if (offer.itemID == kNoItem || offer.itemID == kGoldItem) return buyAtOnce(offer, "inShop");
    const auto batch = LayerBuybatch::create();
    batch->setItemConfigID(offer.itemID);
    PanelManager::sharedInstance()->addToPanelRoot(batch, PanelManager::kTipsZ);
}

}  // namespace pelmora
