// What each strengthen level of a piece of equipment costs and adds.
#pragma once

#include <map>
#include <vector>

#include "config/Singleton.h"
#include "config/values/AttrMap.h"
#include "config/values/GInt.h"
#include "config/values/ItemMap.h"

namespace pelmora {

struct StrengthenLV_t {
    int lv = 0;
    ItemMap needItem;  // the price of reaching it
    AttrMap attrMap;
};

struct Strengthen_t {
    int ID = 0;
    std::vector<int> lvMax;  // the highest level for each quality
    std::map<int, StrengthenLV_t> levels;

    const StrengthenLV_t* getLevel(int lv) const;
};

struct RefineLV_t {
    int lv = 0;
    GInt expMax;
    AttrMap attrMap;
};

// No rule reads these.
struct Refine_t {
    int ID = 0;
    std::vector<int> lvMax;
    std::map<int, RefineLV_t> levels;
};

class StrengthenConfig : public SharedInstance<StrengthenConfig> {
public:
    virtual ~StrengthenConfig() = default;
    virtual bool init();

    const Strengthen_t* getStrengthenConfig(int id) const;

private:
    void LoadConfig();

    std::map<int, Strengthen_t> tracks_;
    std::map<int, Refine_t> refineTracks_;
};

}  // namespace pelmora
