/*
 * Loads the map objects into records keyed by ID, with init running the load once before lookups
 * are of use. Each MapObject element goes to readMapObjectConfig, which passes its nested
 * obstacles, traps and drop spots on to a reader for each kind.
 */
#include "config/tables/MapObjectConfig.h"

#include "config/DataFile.h"
#include "config/values/ToolUtil.h"

namespace pelmora {
using namespace engine;

namespace {

DropObject_t readDropObject(const XmlElement& element) {
    DropObject_t spot;
    element.read("libID", spot.libID);
    readWith(element, "bornPos", spot.bornPos, ToolUtil::StringToVec2);
    return spot;
}

MapObjectConfig_t readMapObjectConfig(const XmlElement& element) {
    MapObjectConfig_t objects;
    element.read("ID", objects.ID);
    readList(element, "ObstaclesObject", objects.obstacles, readObstacles);
    // Traps share readWaveBornLib and its record type, so a change to that reader reaches them
    // too.
    readList(element, "TrapObject", objects.traps, readWaveBornLib);
    readList(element, "DropObject", objects.dropSpots, readDropObject);
    return objects;
}

}  // namespace

bool MapObjectConfig::init() {
    LoadConfig();
    return true;
}

void MapObjectConfig::LoadConfig() {
    const auto file = readDataFile("config/MapObjectConfig.xml");
    readKeyed(file.root(), "MapObject", "ID", objects_, readMapObjectConfig);
}

const MapObjectConfig_t* MapObjectConfig::getMapObjectConfig(int id) const {
    return findRecord(objects_, id);
}

}  // namespace pelmora
