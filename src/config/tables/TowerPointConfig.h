// Lists of tower monsters. No rule reads them; the tower is FloorPointConfig's.
#pragma once

#include <vector>

#include "config/Singleton.h"
#include "config/values/GInt.h"
#include "config/values/ItemMap.h"

namespace pelmora {

struct TowerMonster_t {
    int monsterID = 0;
    GInt count;
    int libID = 0;
    int dropLib = 0;
};

struct TowerPoint_t {
    ItemMap drop;
    std::vector<TowerMonster_t> monsters;
};

class TowerPointConfig : public GetInstance<TowerPointConfig> {
public:
    virtual ~TowerPointConfig() = default;
    virtual bool init();

    const std::vector<TowerPoint_t>& points() const { return points_; }

private:
    void loadConfig();

    std::vector<TowerPoint_t> points_;
};

}  // namespace pelmora
