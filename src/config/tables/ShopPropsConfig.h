// What the props shop sells.
#pragma once

#include <vector>

#include "config/Singleton.h"
#include "config/tables/ShopCategory.h"

namespace pelmora {

class ShopPropsConfig : public GetInstance<ShopPropsConfig> {
public:
    virtual ~ShopPropsConfig() = default;
    virtual bool init();

    const std::vector<ShopItemConfig_t>& categories() const { return categories_; }
    // The first category that offers the item, or null.
    const ShopItemConfig_t* getShopItemConfigMapEquipByIDCfg(int itemId) const;
    // The first offer of the item, or null.
    const ShopItem_t* getShopItemConfigMapEquipByID(int itemId) const;

private:
    void loadConfig();

    std::vector<ShopItemConfig_t> categories_;
};

}  // namespace pelmora
