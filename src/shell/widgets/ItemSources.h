// The three buttons that lead to where an item is found: a stage that drops it, a shop, and a gift bag.
#pragma once

namespace engine {
class Node;
}

namespace pelmora {

class UIBase;
struct ItemConfig_t;

class ItemSources {
public:
    static bool isSourceButton(const engine::Node& button);

    // Each button below `page` remembers its source, or is disabled for want of one.
    void show(engine::Node& page, const ItemConfig_t& item);
    // Gives the shop that it opened, if any.
    UIBase* follow(const engine::Node& button) const;

private:
    bool fromEquipmentShop_ = true;
};

}  // namespace pelmora
