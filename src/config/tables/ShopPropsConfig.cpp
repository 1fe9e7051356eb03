#include "config/tables/ShopPropsConfig.h"

#include "config/DataFile.h"

namespace pelmora {
using namespace engine;

bool ShopPropsConfig::init() {
    loadConfig();
    return true;
}

void ShopPropsConfig::loadConfig() {
    const auto file = readDataFile("config/ShopPropsConfig.xml");
    categories_ = readShopCategories(file.root(), /*readsHero=*/false);
}

const ShopItemConfig_t* ShopPropsConfig::getShopItemConfigMapEquipByIDCfg(int itemId) const {
    return findShopCategory(categories_, itemId);
}

const ShopItem_t* ShopPropsConfig::getShopItemConfigMapEquipByID(int itemId) const {
    const ShopItemConfig_t* category = findShopCategory(categories_, itemId);
    return category ? category->findOffer(itemId) : nullptr;
}

}  // namespace pelmora
