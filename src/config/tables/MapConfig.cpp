#include "config/tables/MapConfig.h"

#include "config/DataFile.h"
#include "config/values/ToolUtil.h"

namespace pelmora {
using namespace engine;

namespace {

std::vector<float> parseHeroStart(std::string_view text) {
    const Vec4 numbers = ToolUtil::StringToVec4(text);
    return {numbers.x, numbers.y, numbers.z};
}

MapConfig_t readMapConfig(const XmlElement& element) {
    MapConfig_t map;
    element.read("ID", map.ID);
    element.read("filePath", map.filePath);
    readWith(element, "beijingSize", map.beijingSize, ToolUtil::StringToSize);
    readWith(element, "yuanjingSize", map.yuanjingSize, ToolUtil::StringToSize);
    readWith(element, "zhongjingSize", map.zhongjingSize, ToolUtil::StringToSize);
    readWith(element, "zhongjingSize1", map.zhongjingSize1, ToolUtil::StringToSize);
    readWith(element, "zhongjingSize2", map.zhongjingSize2, ToolUtil::StringToSize);
    readWith(element, "landSize", map.landSize, ToolUtil::StringToSize);
    readWith(element, "initRole", map.initRole, parseHeroStart);
    readKeyed(element, "Obstacles", "ID", map.obstacles, readObstacles);
    map.preload = readPreloadPaths(element);
    return map;
}

}  // namespace

bool MapConfig::init() {
    LoadConfig();
    return true;
}

void MapConfig::LoadConfig() {
    const auto file = readDataFile("config/MapConfig.xml");
    readKeyed(file.root(), "Map", "ID", maps_, readMapConfig);
}

const MapConfig_t* MapConfig::getMapConfig(int id) const {
    return findRecord(maps_, id);
}

}  // namespace pelmora
