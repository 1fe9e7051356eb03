// Who the fighters are. Monsters, heroes, rivals and team mates each have ids of their own.
#pragma once

#include <map>

#include "config/Singleton.h"
#include "config/tables/UnitConfig.h"
#include "config/values/ItemMap.h"

namespace pelmora {

struct MonsterConfig_t : UnitConfig_t {
    ItemMap giveItem;  // the equipment a hero comes with
    ItemMap needItem;  // the price of unlocking a hero
};

using MonsterMap = std::map<int, MonsterConfig_t>;

class MonsterConfig : public SharedInstance<MonsterConfig> {
public:
    virtual ~MonsterConfig() = default;
    virtual bool init();

    const MonsterConfig_t* getMonsterConfig(int id) const;
    const MonsterConfig_t* getHeroConfig(int id) const;

    const MonsterMap& monsters() const { return monsters_; }
    const MonsterMap& heroes() const { return heroes_; }
    const MonsterMap& rivals() const { return rivals_; }
    const MonsterMap& teamMates() const { return teamMates_; }

private:
    void LoadConfig();

    MonsterMap monsters_;
    MonsterMap heroes_;
    MonsterMap rivals_;
    MonsterMap teamMates_;
};

}  // namespace pelmora
