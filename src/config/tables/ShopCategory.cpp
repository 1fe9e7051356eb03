/*
 * Reads a shop's tabs and their offers, and searches them by item. The caller owns the resulting
 * list and passes it back to findShopCategory, which asks each tab's findOffer in turn. Returned
 * pointers lead into that list, so it must outlive them unchanged.
 */
#include "config/tables/ShopCategory.h"

#include "config/DataFile.h"

namespace pelmora {
using namespace engine;

namespace {

ShopItem_t readShopItem(const XmlElement& element, bool readsHero) {
    ShopItem_t offer;
    // Without readsHero an offer keeps the default hero, 1.
    if (readsHero) element.read("heroID", offer.heroID);
    element.read("itemID", offer.itemID);
    element.read("num", offer.num);
    element.read("icon", offer.icon);
    element.read("needItem", offer.needItem);
    return offer;
}

ShopItemConfig_t readCategory(const XmlElement& element, bool readsHero) {
    ShopItemConfig_t category;
    element.read("type", category.type);
    element.read("desc", category.desc);
    element.read("tutorialname", category.tutorialname);
    for (const auto& offer : element.children("ShopItem")) category.entries.push_back(readShopItem(offer, readsHero));
    return category;
}

}  // namespace

const ShopItem_t* ShopItemConfig_t::findOffer(int itemId) const {
    return findFirst(entries, [&](const ShopItem_t& offer) { return offer.itemID == itemId; });
}

std::vector<ShopItemConfig_t> readShopCategories(const XmlElement& root, bool readsHero) {
    std::vector<ShopItemConfig_t> categories;
    for (const auto& shop : root.children("PartsShop")) {
        // Tabs of several PartsShop elements end up in one flat list, in file order.
        for (const auto& category : shop.children("ItemType")) categories.push_back(readCategory(category, readsHero));
    }
    return categories;
}

const ShopItemConfig_t* findShopCategory(const std::vector<ShopItemConfig_t>& categories, int itemId) {
    // The offer's pointer serves as the test: null means that the tab lacks the item.
    return findFirst(categories, [&](const ShopItemConfig_t& category) { return category.findOffer(itemId); });
}

}  // namespace pelmora
