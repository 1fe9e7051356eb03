// The libraries that groups of monsters and traps are drawn from.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/Singleton.h"
#include "engine/core/Geometry.h"

namespace pelmora {

struct MonsterBorn_t {
    int addLV = 0;  // added to the stage's level
    int monsterID = 0;
    std::string bornEffect;
    int bornType = 0;  // 0 at once, 1 after `bornTypeParam.x` seconds, 2 when the hero is inside `bornTypeParam`
    engine::Rect bornTypeParam;
    engine::Vec2 addBornPos{0, 0};
    int weight = 0;  // no rule reads it
};

struct BornLib_t {
    int ID = 0;
    std::vector<MonsterBorn_t> entries;

    // Any entry with equal chance; null when there is none.
    const MonsterBorn_t* draw() const;
};

class BornMonsterConfig : public SharedInstance<BornMonsterConfig> {
public:
    virtual ~BornMonsterConfig() = default;
    virtual bool init();

    const BornLib_t* getBornLib(int id) const;

private:
    void LoadConfig();

    std::map<int, BornLib_t> libraries_;
};

}  // namespace pelmora
