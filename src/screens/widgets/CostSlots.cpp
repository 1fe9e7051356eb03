/*
 * Writes a price into numbered texts, pictures and buttons, and colours the amounts by whether the
 * bag covers them. showCost steps through the price and the slots together, and a filled slot's
 * button keeps the item's id, which goToCostSource reads back later. showFirstCost is a simpler
 * form without colour or button.
 */
#include "screens/widgets/CostSlots.h"

#include <fmt/format.h>

#include "config/tables/GoToConfig.h"
#include "config/tables/ItemConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "db/Bag.h"
#include "db/records/DBItem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kSlots = 2;
constexpr float kPictureScale = 0.5f;

// The wallet is always on show in the status bar, so only bag items say how many are owned.
std::string amountText(const ItemConfig_t& item, int needed) {
    // A gold item that costs 500 reads "500", while a bag item of which 3 are owned and 5 needed
    // reads "3/5".
    if (item.use == "AddGold" || item.use == "AddCrystal" || item.use == "AddEnergy") return std::to_string(needed);
    return fmt::format("{}/{}", DBItem::sharedInstance()->getItemCountByBaseID(item.ID), needed);
}

void showSlot(Node& view, int slot, const ItemData_t* entry, std::string_view buttonPrefix) {
    const ItemConfig_t* item = entry ? ItemConfig::sharedInstance()->expectItem(entry->id) : nullptr;
    Text& amount = view.need<Text>(fmt::format("needNum{}", slot));
    Sprite& picture = view.need<Sprite>(fmt::format("needItem{}", slot));
    Node& button = view.need(fmt::format("{}{}", buttonPrefix, slot));
    // Visibility is set both ways, so a slot hidden for a shorter price returns with a longer one.
    // An item without configuration hides its slot just like a missing entry.
    for (Node* part : std::initializer_list<Node*>{&amount, &picture, &button}) part->setVisible(item != nullptr);
    if (!item) return;

    const int needed = entry->count.getInt();
    amount.setText(amountText(*item, needed));
    amount.setColor(checkBagEnoughItem(item->ID, needed, false) ? kWhite : kRed);
    picture.setImage(resource(item->icon));
    picture.setScale(kPictureScale);
    // goToCostSource asks for an int, so the stored type has to match.
    button.setUserData(item->ID);
}

}  // namespace

void showCost(Node& view, const ItemMap& cost, std::string_view buttonPrefix) {
    auto entry = cost.begin();
    for (int slot = 1; slot <= kSlots; ++slot) {
        // Once the price is used up, the remaining slots get null. Entries after the second, in
        // the map's order, are not shown.
        showSlot(view, slot, entry == cost.end() ? nullptr : &(entry++)->second, buttonPrefix);
    }
}

void showFirstCost(const ItemMap& cost, Sprite& picture, Label& count) {
    const ItemConfig_t* item = cost.empty() ? nullptr : ItemConfig::sharedInstance()->expectItem(cost.begin()->first);
    // An empty price or an unknown item leaves the picture and the text as they were.
    if (!item) return;
    picture.setImage(resource(item->icon));
    count.setText(cost.begin()->second.count.getString());
}

void goToCostSource(const Node& button) {
    GoToConfig::sharedInstance()->GotoLayerForItemID(button.userData<int>());
}

}  // namespace pelmora
