// What the equipment shop sells.
#pragma once

#include <vector>

#include "config/Singleton.h"
#include "config/tables/ShopCategory.h"

namespace pelmora {

class ShopItemConfig : public GetInstance<ShopItemConfig> {
public:
    virtual ~ShopItemConfig() = default;
    virtual bool init();

    const std::vector<ShopItemConfig_t>& categories() const { return categories_; }
    // The first category that offers the item, or null.
    const ShopItemConfig_t* getShopItemConfigMapEquipByIDCfg(int itemId) const;

private:
    void loadConfig();

    std::vector<ShopItemConfig_t> categories_;
};

}  // namespace pelmora
