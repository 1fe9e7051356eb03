/*
 * Finds the icon for a priced item and colours the amount by whether the bag covers it.
 */
#include "screens/widgets/Prices.h"

#include "config/tables/ItemConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "db/Bag.h"

namespace pelmora {
using namespace engine;

void showItemPicture(Sprite& picture, int itemId) {
    const ItemConfig_t* item = ItemConfig::sharedInstance()->getItemConfig(itemId);
    // An unknown id also keeps the old picture.
    if (item && !item->icon.empty()) picture.setImage(resource(item->icon));
}

void colourPrice(Text& amount, const ItemMap& price) {
    amount.setColor(checkBagEnoughItems(price, false) ? kWhite : kRed);
}

}  // namespace pelmora
