// How experience turns into hero levels.
#pragma once

#include <map>

#include "config/Singleton.h"
#include "config/values/GInt.h"

namespace pelmora {

struct LevelConfig_t {
    int lv = 0;
    GInt exp;  // the total at which it is reached
};

class LevelConfig : public SharedInstance<LevelConfig> {
public:
    virtual ~LevelConfig() = default;
    virtual bool init();

    const LevelConfig_t* getLevelConfig(int id) const;
    // The highest level that the total reaches, or null.
    const LevelConfig_t* getLevelConfigByExp(int exp) const;
    int maxLevel() const { return maxLevel_.getInt(); }

private:
    void LoadConfig();

    std::map<int, LevelConfig_t> levels_;
    GInt maxLevel_{50};
};

}  // namespace pelmora
