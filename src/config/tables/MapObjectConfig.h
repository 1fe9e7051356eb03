// What a checkpoint adds to its map: obstacles, traps and drop spots.
#pragma once

#include <map>
#include <vector>

#include "config/Singleton.h"
#include "config/tables/StageObjects.h"
#include "engine/core/Geometry.h"

namespace pelmora {

struct DropObject_t {
    int libID = 0;  // in DropConfig
    engine::Vec2 bornPos{0, 0};
};

struct MapObjectConfig_t {
    int ID = 0;
    std::vector<Obstacles_t> obstacles;
    std::vector<WaveBornLib> traps;
    std::vector<DropObject_t> dropSpots;
};

class MapObjectConfig : public SharedInstance<MapObjectConfig> {
public:
    virtual ~MapObjectConfig() = default;
    virtual bool init();

    const MapObjectConfig_t* getMapObjectConfig(int id) const;

private:
    void LoadConfig();

    std::map<int, MapObjectConfig_t> objects_;
};

}  // namespace pelmora
