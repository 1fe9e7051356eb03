// The player's pets. The game reads these rows but adds none.
#pragma once

#include "db/records/Record.h"

namespace pelmora {

class DBPet : public Record {
public:
    static constexpr char kTable[] = "pet";
    static DBPet* getInstance() { return instance<DBPet>(); }
    virtual bool init();

    // Whether the first pet that goes into battle follows the hero.
    bool getGoPetFollowType() const;
    // The ids of the pets that go into battle.
    std::vector<int> getToFightPetVec() const;
    // 1 for a pet without a row.
    int getPetStarLevelByPetID(int petId) const;
};

}  // namespace pelmora
