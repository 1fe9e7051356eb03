// The battle maps: their layers, their ground and where the hero starts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/Singleton.h"
#include "config/tables/StageObjects.h"
#include "engine/core/Geometry.h"

namespace pelmora {

inline constexpr engine::Size kDefaultLayerSize{1136, 640};

struct MapConfig_t {
    int ID = 0;
    std::string filePath;
    engine::Size beijingSize = kDefaultLayerSize;    // the background
    engine::Size yuanjingSize = kDefaultLayerSize;   // the far layer
    engine::Size zhongjingSize = kDefaultLayerSize;  // the three middle layers
    engine::Size zhongjingSize1 = kDefaultLayerSize;
    engine::Size zhongjingSize2 = kDefaultLayerSize;
    engine::Size landSize = kDefaultLayerSize;
    std::vector<float> initRole{200, 150, 1};  // always three: the hero's x and y, and 1 to flip
    std::map<int, Obstacles_t> obstacles;
    std::vector<std::string> preload;
};

class MapConfig : public SharedInstance<MapConfig> {
public:
    virtual ~MapConfig() = default;
    virtual bool init();

    const MapConfig_t* getMapConfig(int id) const;

private:
    void LoadConfig();

    std::map<int, MapConfig_t> maps_;
};

}  // namespace pelmora
