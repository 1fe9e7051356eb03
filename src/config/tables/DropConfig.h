// The weighted loot of monsters and drop spots.
#pragma once

#include <map>
#include <vector>

#include "config/Singleton.h"
#include "config/values/ItemMap.h"

namespace pelmora {

// One outcome, chosen by the rolls from `start` up to but not including `end`.
struct DropItems_t {
    int start = 0;
    int end = 0;
    int weight = 0;
    ItemMap itemMap;
};

struct DropLib_t {
    int ID = 0;
    int totalWeight = 0;
    std::vector<DropItems_t> entries;

    // Null when no outcome has any weight.
    const DropItems_t* roll() const;
};

class DropConfig : public SharedInstance<DropConfig> {
public:
    virtual ~DropConfig() = default;
    virtual bool init();

    const DropLib_t* getDropLib(int id) const;

private:
    void LoadConfig();

    std::map<int, DropLib_t> libraries_;
};

}  // namespace pelmora
