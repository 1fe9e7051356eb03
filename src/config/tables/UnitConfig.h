// What the definitions of heroes, monsters and pets have in common.
#pragma once

#include <string>

#include "config/values/AttrMap.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Xml.h"

namespace pelmora {

struct UnitConfig_t {
    int ID = 0;
    int personID = 0;  // its body in PersonConfig
    int aiID = 0;      // its decision tree in ActionAIConfig
    std::string name;
    std::string icon;
    std::string desc;
    std::string classname;  // empty, or "MonsterYqsSprite" for the money tree
    int monsterType = 0;    // a KUnitType
    AttrMap attrMap;
    AttrMap attrAddMap;  // growth for each level
    AttrMap effectMap;   // all zero for a pet
    float scale = 1;
    float hueColor = 0;  // of the effect layer
    int locked = 0;
    engine::Color setColor;
    engine::Vec2 footCirt{0.4f, -1.0f};  // scale and hue of the circle under its feet; none when the hue is below 0
    int hpnum = 1;                       // a boss's health bars
    bool superArmor = false;             // hits do not make it flinch

    AttrMap attrAtLevel(int level) const;
};

UnitConfig_t readUnitConfig(const engine::XmlElement& element);

}  // namespace pelmora
