/*
 * Loads the projectile table from XML and looks projectiles up by id. init has to run first, since
 * the map is empty until then. The records are plain data: flight, hits and removal are carried
 * out by whoever reads them.
 */
#include "config/tables/ArrowConfig.h"

#include "config/DataFile.h"
#include "config/values/ToolUtil.h"

namespace pelmora {
using namespace engine;

namespace {

ArrowConfig_t readArrowConfig(const XmlElement& element) {
    ArrowConfig_t arrow;
    element.read("ID", arrow.ID);
    element.read("personID", arrow.personID);
    element.read("scale", arrow.scale);
    element.read("hue", arrow.hue);
    // Both vectors are stored as text in the data, so they pass through a converter instead of a
    // direct read.
    readWith(element, "position", arrow.position, ToolUtil::StringToVec2);
    readWith(element, "positionAdd", arrow.positionAdd, ToolUtil::StringToVec2);
    element.read("isOnlandToRemove", arrow.isOnlandToRemove);
    element.read("deltaTimeToRemove", arrow.deltaTimeToRemove);
    element.read("isFollowParent", arrow.isFollowParent);
    element.read("attackMaxCount", arrow.attackMaxCount);
    // Only the number is kept, so a projectile may name one that stands later in the data.
    element.read("bomb", arrow.bomb);
    return arrow;
}

}  // namespace

bool ArrowConfig::init() {
    LoadConfig();
    return true;
}

void ArrowConfig::LoadConfig() {
    const auto file = readDataFile("config/ArrowConfig.xml");
    readKeyed(file.root(), "Arrow", "ID", arrows_, readArrowConfig);
}

const ArrowConfig_t* ArrowConfig::getArrowConfig(int id) const {
    return findRecord(arrows_, id);
}

}  // namespace pelmora
