// The tabs and offers of a shop, which the equipment shop and the props shop write alike.
#pragma once

#include <string>
#include <vector>

#include "config/values/ItemMap.h"
#include "engine/core/Xml.h"

namespace pelmora {

struct ShopItem_t {
    int heroID = 1;  // the hero it is for; read in the equipment shop only
    int itemID = 0;
    int num = 1;  // units to a purchase
    std::string icon;
    ItemMap needItem;  // the price
};

// One tab of a shop.
struct ShopItemConfig_t {
    int type = 0;
    std::string desc;          // the tab's title, shown as it stands
    std::string tutorialname;  // the name by which the newbie course finds the tab
    std::vector<ShopItem_t> entries;

    const ShopItem_t* findOffer(int itemId) const;
};

std::vector<ShopItemConfig_t> readShopCategories(const engine::XmlElement& root, bool readsHero);
// The first category that offers the item, or null.
const ShopItemConfig_t* findShopCategory(const std::vector<ShopItemConfig_t>& categories, int itemId);

}  // namespace pelmora
