// The pets that can follow a hero into battle.
#pragma once

#include <map>

#include "config/Singleton.h"
#include "config/tables/UnitConfig.h"
#include "config/values/AttrMap.h"
#include "config/values/ItemMap.h"
#include "engine/core/Color.h"

namespace pelmora {

struct PetStarConfig_t {
    int lv = 0;
    AttrMap attrMap;
    AttrMap attrAddMap;
    ItemMap needitem;
    engine::Color setColor;
};

struct PetConfig_t : UnitConfig_t {
    std::map<int, PetStarConfig_t> stars;
};

class PetConfig : public SharedInstance<PetConfig> {
public:
    virtual ~PetConfig() = default;
    virtual bool init();

    const PetConfig_t* getPetConfig(int id) const;
    // All zero for an unknown pet.
    AttrMap getPetAttr(int id, int level) const;

private:
    void LoadConfig();

    std::map<int, PetConfig_t> pets_;
};

}  // namespace pelmora
