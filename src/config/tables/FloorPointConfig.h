// The tower and its floors.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/Singleton.h"
#include "config/values/ItemMap.h"

namespace pelmora {

struct FloorPoint_t {
    ItemMap resetNeedItem;  // the price of a reset
    std::string guize;      // word key of the rules
};

struct FloorWave_t {
    int index = 0;  // from 1
    int bossID = 0;
    int suggestAbility = 0;
    std::vector<int> suggestHero;
    ItemMap dropItem;
};

class FloorPointConfig : public SharedInstance<FloorPointConfig> {
public:
    virtual ~FloorPointConfig() = default;
    virtual bool init();

    const FloorWave_t* getFloorWave(int id) const;
    int floorCount() const { return static_cast<int>(floors_.size()); }
    const FloorPoint_t& settings() const { return settings_; }

private:
    void LoadConfig();

    std::map<int, FloorWave_t> floors_;
    FloorPoint_t settings_;
};

}  // namespace pelmora
