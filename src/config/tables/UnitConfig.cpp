#include "config/tables/UnitConfig.h"

#include "config/DataFile.h"
#include "config/values/ToolUtil.h"

namespace pelmora {
using namespace engine;

UnitConfig_t readUnitConfig(const XmlElement& element) {
    UnitConfig_t unit;
    element.read("ID", unit.ID);
    element.read("personID", unit.personID);
    element.read("aiID", unit.aiID);
    element.read("name", unit.name);
    element.read("icon", unit.icon);
    element.read("desc", unit.desc);
    element.read("classname", unit.classname);
    element.read("monsterType", unit.monsterType);
    element.read("attrMap", unit.attrMap);
    element.read("attrAddMap", unit.attrAddMap);
    element.read("scale", unit.scale);
    element.read("hueColor", unit.hueColor);
    element.read("locked", unit.locked);
    readWith(element, "setColor", unit.setColor, ToolUtil::StringToColor3B);
    readWith(element, "footCirt", unit.footCirt, ToolUtil::StringToVec2);
    element.read("hpnum", unit.hpnum);
    unit.superArmor = element.get<int>("superArmor") == 1;
    return unit;
}

AttrMap UnitConfig_t::attrAtLevel(int level) const {
    AttrMap attributes;
    ToolUtil::AttrAdd(attributes, attrMap);
    ToolUtil::AttrAdd(attributes, attrAddMap, static_cast<float>(level));
    ToolUtil::AttrAdd(attributes, effectMap);
    return attributes;
}

}  // namespace pelmora
