/*
 * Keeps the equipment shop's tabs, loaded when init runs, with a hero read for each offer.
 */
#include "config/tables/ShopItemConfig.h"

#include "config/DataFile.h"

namespace pelmora {
using namespace engine;

bool ShopItemConfig::init() {
    loadConfig();
    return true;
}

void ShopItemConfig::loadConfig() {
    const auto file = readDataFile("config/ShopItemConfig.xml");
    categories_ = readShopCategories(file.root(), /*readsHero=*/true);
}

const ShopItemConfig_t* ShopItemConfig::getShopItemConfigMapEquipByIDCfg(int itemId) const {
    // Gives the tab; its findOffer leads on to the offer.
    return findShopCategory(categories_, itemId);
}

}  // namespace pelmora
