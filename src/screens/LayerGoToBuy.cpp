/*
 * Shows the name and picture of the item it is opened with, and on gotoBtn passes the item's id to
 * GoToConfig before closing itself.
 */
#include "screens/LayerGoToBuy.h"

#include "config/tables/GoToConfig.h"
#include "config/tables/ItemConfig.h"
#include "config/tables/LanguageConfig.h"
#include "screens/widgets/Prices.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kShadeOpacity = 180;

}  // namespace

LayerGoToBuy::LayerGoToBuy() : UIBase(PanelId::GoToBuy, "UINode/Community/LayerGoToBuy.csb") {}

bool LayerGoToBuy::init() {
    if (!UIBase::init()) return false;
    setBlackBG(true, kShadeOpacity);
    return true;
}

void LayerGoToBuy::openLayer(int itemId) {
    // Kept before the lookup, so that gotoBtn still passes on the right id when the item has no
    // record and the panel stays unfilled.
    itemId_ = itemId;
    const ItemConfig_t* item = ItemConfig::sharedInstance()->expectItem(itemId);
    if (!item) return;
    root().need<Text>("itemText").setText(word(item->name));
    showItemPicture(root().need<Sprite>("itemPicture"), itemId);
}

void LayerGoToBuy::buttonClick(Button& sender, TouchEvent) {
    if (sender.name() != "gotoBtn") return;
    GoToConfig::sharedInstance()->GotoLayerForItemID(itemId_);
    closeThis();
}

}  // namespace pelmora
