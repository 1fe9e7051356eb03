// What the chests hold: each is a number of draws from a weighted list of items.
#pragma once

#include <map>
#include <vector>

#include "config/Singleton.h"
#include "config/WeightedDraw.h"
#include "config/values/ItemMap.h"

namespace pelmora {

struct ChestItem_t {
    int itemID = 0;
    int count = 1;
    int weight = 10;
    std::vector<int> itemIDByRole;  // given instead when `itemID` is 0; indexed by hero id - 1
};

struct ChestBox_t {
    int num = 1;  // draws when opened
    std::vector<ChestItem_t> items;

    // What opening it gives that hero, draw by draw.
    std::vector<ItemData_t> draw(int heroId, RandomInRange random) const;
};

class ChestConfig : public GetInstance<ChestConfig> {
public:
    virtual ~ChestConfig() = default;
    virtual bool init();

    const ChestBox_t* getConfigChest(int id) const;

private:
    void loadConfig();

    std::map<int, ChestBox_t> chests_;
};

}  // namespace pelmora
