// Loot on the map. Its kinds differ in how they move and when they are picked up.
#pragma once

#include "battle/world/UnitNode.h"

namespace engine {
class Sprite;
}

namespace pelmora {

struct ItemConfig_t;

class DropBase : public UnitNode {
public:
    bool init() override;

    const ItemConfig_t& item() const { return *item_; }
    int count() const { return count_; }
    // The battle takes it back at the end of the frame.
    bool isRemoved() const { return removed_; }

protected:
    // Makes a new or reused drop show the item.
    void showItem(const ItemConfig_t& item, int count, BattleSceneBase* battle);
    void standIconOnGround();
    bool touchesHero() const;
    void showPickUp(std::string_view sound);
    // Whether it is something to keep, rather than one that acts in the fight.
    bool isKeepsake() const;
    // Applies an item that acts at once. False for any other.
    bool useOnHero();

    engine::Sprite* icon_ = nullptr;
    bool removed_ = false;

private:
    const ItemConfig_t* item_ = nullptr;
    int count_ = 1;
};

}  // namespace pelmora
