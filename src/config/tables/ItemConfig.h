// Everything the player can own, pick up or pay with.
#pragma once

#include <array>
#include <map>
#include <string>

#include "config/Singleton.h"
#include "config/values/AttrMap.h"
#include "config/values/GInt.h"
#include "config/values/ItemMap.h"
#include "engine/core/Color.h"

namespace pelmora {

enum class kItemType {
    Pickup = 0,     // acts at once on the hero who picks it up in battle
    Props = 1,      // stacks in one bag row
    Equipment = 2,  // one bag row to a piece
};

inline constexpr int kEquipmentSlotCount = 6;
inline constexpr int kWeaponSlot = 5;  // its piece changes the hero's looks

inline constexpr std::array<engine::Color, 5> g_qualityColor = {
    {{255, 255, 255}, {10, 180, 10}, {91, 180, 255}, {255, 20, 80}, {255, 255, 127}}};

struct ItemConfig_t {
    int ID = 0;
    kItemType type = kItemType::Pickup;
    std::string icon;
    std::string name;  // a word key; for equipment the finished name, quality included
    std::string desc;
    GInt sellGold;
    std::string use;     // the effect of using it, such as "AddGold"
    GInt num;            // the amount of that effect
    std::string pickup;  // "AddItem" and "AddParts" go into the bag; "use" is applied when given
    int partsType = 0;   // the slot it is worn in
    int owner = 0;       // the hero it belongs to; 0 for any
    GInt lv;
    int quality = 0;
    int qualityNext = 0;  // the item that advancing turns it into; 0 for none
    int strengthen = 0;   // its track in StrengthenConfig
    int refine = 0;
    int openid = 0;         // the chest that using it opens; 0 for none
    std::string qualityIf;  // "hero level|strengthen level" needed to advance
    ItemMap qualityItem;    // the price of advancing
    AttrMap attrMap;
    AttrMap effectMap;
    ItemMap resolveItem;         // what dismantling gives
    int percent = 100;           // of the materials spent on it, returned by dismantling
    ItemMap recastNeedItem;      // the price of dismantling
    std::string filePath_parts;  // this and the next two dress the hero who wears it in the weapon slot
    float hueColor = 0;
    engine::Color setColor;

    // Its name as the player reads it, without the line break that fits it under an icon.
    std::string nameOnOneLine() const;
    // The colour of its name.
    engine::Color qualityColor() const;
    // Whether a piece of it at that strengthen level may advance now; shows a tip when a level is too low. The level
    // is the piece's own, since another piece of the same item says nothing of this one.
    bool isQualityNext(int strengthenLevel) const;
};

class ItemConfig : public SharedInstance<ItemConfig> {
public:
    virtual ~ItemConfig() = default;
    virtual bool init();

    const ItemConfig_t* getItemConfig(int id) const;
    // The same, logging an id that the table lacks.
    const ItemConfig_t* expectItem(int id) const;
    const std::map<int, ItemConfig_t>& items() const { return items_; }

private:
    void LoadConfig();

    std::map<int, ItemConfig_t> items_;
};

}  // namespace pelmora
