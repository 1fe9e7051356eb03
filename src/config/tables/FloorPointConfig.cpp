#include "config/tables/FloorPointConfig.h"

#include "config/DataFile.h"
#include "config/values/ToolUtil.h"

namespace pelmora {
using namespace engine;

namespace {

FloorPoint_t readFloorPoint(const XmlElement& element) {
    FloorPoint_t settings;
    element.read("resetNeedItem", settings.resetNeedItem);
    element.read("guize", settings.guize);
    return settings;
}

FloorWave_t readFloorWave(const XmlElement& element) {
    FloorWave_t floor;
    element.read("index", floor.index);
    element.read("bossID", floor.bossID);
    element.read("suggestAbility", floor.suggestAbility);
    readWith(element, "suggestHero", floor.suggestHero, ToolUtil::StringToIntVec);
    element.read("dropItem", floor.dropItem);
    return floor;
}

}  // namespace

bool FloorPointConfig::init() {
    LoadConfig();
    return true;
}

void FloorPointConfig::LoadConfig() {
    const auto file = readDataFile("config/FloorPointConfig.xml");
    readKeyed(file.root(), "FloorWave", "index", floors_, readFloorWave);
    for (const auto& settings : file.root().children("FloorPoint")) settings_ = readFloorPoint(settings);
}

const FloorWave_t* FloorPointConfig::getFloorWave(int id) const {
    return findRecord(floors_, id);
}

}  // namespace pelmora
