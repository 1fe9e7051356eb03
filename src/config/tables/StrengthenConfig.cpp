#include "config/tables/StrengthenConfig.h"

#include "config/DataFile.h"
#include "config/values/ToolUtil.h"

namespace pelmora {
using namespace engine;

namespace {

StrengthenLV_t readStrengthenLV(const XmlElement& element) {
    StrengthenLV_t level;
    element.read("lv", level.lv);
    element.read("needItem", level.needItem);
    element.read("attrMap", level.attrMap);
    return level;
}

Strengthen_t readStrengthen(const XmlElement& element) {
    Strengthen_t track;
    element.read("ID", track.ID);
    readWith(element, "lvMax", track.lvMax, ToolUtil::StringToIntVec);
    readKeyed(element, "StrengthenLV", "lv", track.levels, readStrengthenLV);
    return track;
}

RefineLV_t readRefineLV(const XmlElement& element) {
    RefineLV_t level;
    element.read("lv", level.lv);
    element.read("expMax", level.expMax);
    element.read("attrMap", level.attrMap);
    return level;
}

Refine_t readRefine(const XmlElement& element) {
    Refine_t track;
    element.read("ID", track.ID);
    readWith(element, "lvMax", track.lvMax, ToolUtil::StringToIntVec);
    readKeyed(element, "StrengthenLV", "lv", track.levels, readRefineLV);
    return track;
}

}  // namespace

bool StrengthenConfig::init() {
    LoadConfig();
    return true;
}

void StrengthenConfig::LoadConfig() {
    const auto file = readDataFile("config/StrengthenConfig.xml");
    readKeyed(file.root(), "StrengthenConfig", "ID", tracks_, readStrengthen);
    readKeyed(file.root(), "RefineConfig", "ID", refineTracks_, readRefine);
}

const Strengthen_t* StrengthenConfig::getStrengthenConfig(int id) const {
    return findRecord(tracks_, id);
}

const StrengthenLV_t* Strengthen_t::getLevel(int lv) const {
    return findRecord(levels, lv);
}

}  // namespace pelmora
