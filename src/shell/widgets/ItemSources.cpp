/*
 * Looks up where an item can be had and ties each result to a button, which later leads there.
 * show stores the config entry on the button itself, and follow finds out from the entry's type
 * which kind of source it is, so show has to run before follow.
 */
#include "shell/widgets/ItemSources.h"

#include "config/tables/GiftbagConfig.h"
#include "config/tables/ItemConfig.h"
#include "config/tables/ShopItemConfig.h"
#include "config/tables/ShopPropsConfig.h"
#include "shell/MainScene.h"
#include "shell/PanelManager.h"
#include "shell/ScreenTable.h"

namespace pelmora {
using namespace engine;

namespace {

enum Tag { kLabel = 1, kStageButton = 100, kShopButton = 101, kGiftButton = 102 };
constexpr Color kUnavailable{166, 166, 166};

}  // namespace

// Relies on the three tags being consecutive.
bool ItemSources::isSourceButton(const Node& button) {
    return button.tag() >= kStageButton && button.tag() <= kGiftButton;
}

void ItemSources::show(Node& page, const ItemConfig_t& item) {
    const auto offer = [&page](int tag, const auto* source) {
        auto& button = page.need<Button>(tag);
        // Stored with its own pointer type, by which follow tells a shelf, a gift bag and a stage
        // apart.
        button.setUserData(source);
        button.setEnabled(source != nullptr);
        if (!source) button.need<Text>(kLabel).setColor(kUnavailable);
    };
    const auto* shelf = ShopItemConfig::getInstance()->getShopItemConfigMapEquipByIDCfg(item.ID);
    // Both shops give the same type of entry, so the button alone cannot tell which one to open.
    // The equipment shop wins if both sell the item.
    fromEquipmentShop_ = shelf != nullptr;
    offer(kStageButton, CopyConfig::sharedInstance()->getItemOutputTo(&item));
    offer(kShopButton, shelf ? shelf : ShopPropsConfig::getInstance()->getShopItemConfigMapEquipByIDCfg(item.ID));
    offer(kGiftButton, GiftbagConfig::getInstance()->getGiftbag_byItem(&item));
}

UIBase* ItemSources::follow(const Node& button) const {
    if (const auto* shelf = button.userData<const ShopItemConfig_t*>()) {
        const int shop = fromEquipmentShop_ ? PanelId::ShopEquip : PanelId::ShopProps;
        return PanelManager::sharedInstance()->openPanel(shop, shelf->type);
    }
    if (const auto* bag = button.userData<const Giftbag_t*>()) screenTable().showGiftbag(bag);
    const auto* stage = button.userData<const CopyCheckPoint_t*>();
    if (MainScene* home = MainScene::s_pInstance; stage && home) {
        home->openLayerPoint(stage);
        // The tip waits for the next tick, after the stage's layer has been opened.
        home->nextTick([stage] { screenTable().tipPoint(stage); });
    }
    return nullptr;
}

}  // namespace pelmora
