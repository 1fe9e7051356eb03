// A price of up to two items, shown in the pictures "needItemK" and the texts "needNumK" below a node.
#pragma once

#include <string_view>

#include "config/values/ItemMap.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace pelmora {

// Slots that the price does not fill are hidden. Each slot's button, named `buttonPrefix` and K, remembers its item.
void showCost(engine::Node& view, const ItemMap& cost, std::string_view buttonPrefix);
// For a price of one item, shown in a picture and a text of the caller's own.
void showFirstCost(const ItemMap& cost, engine::Sprite& picture, engine::Label& count);
// Leads to where the item of a slot's button is found.
void goToCostSource(const engine::Node& button);

}  // namespace pelmora
