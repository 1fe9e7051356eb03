// The arena's settings, titles and gifts. No rule reads them.
#pragma once

#include <string>
#include <vector>

#include "config/Singleton.h"
#include "config/values/GInt.h"
#include "config/values/ItemMap.h"
#include "engine/core/Geometry.h"

namespace pelmora {

// Holds the arena's data as PKConfig loads it: one settings record, and two lists whose entries
// each cover a span of ranks. The getters return references into the shared instance, so callers
// read its records in place and cannot change them.
struct ArenaConfig_t {
    GInt battleNum{10};
    GInt addBattleNum;
    std::string ruleDesc;
    engine::Vec2 battleResults{0, 0};
    int serverCloseStart = 0;
    int serverCloseEnd = 0;
    ItemMap addBattleNumNeedItem;
    ItemMap refreshNeedItem;
    ItemMap changeNickNameNeedItem;
};

struct RankTitle_t {
    int type = 0;
    int index = 0;
    int rankStart = 0;
    int rankEnd = 0;
    std::string titlePath;
    std::string titleName;
};

struct RankArenaGift_t {
    int rankStart = 0;
    int rankEnd = 0;
    std::string giftName;
    ItemMap giftItem;
};

class PKConfig : public SharedInstance<PKConfig> {
public:
    virtual ~PKConfig() = default;
    // Run this before using the getters; until then both lists are empty.
    virtual bool init();

    const ArenaConfig_t& arena() const { return arena_; }
    const std::vector<RankTitle_t>& titles() const { return titles_; }
    const std::vector<RankArenaGift_t>& gifts() const { return gifts_; }

private:
    void LoadConfig();

    // Held by value, so arena() has a record to return even before loading.
    ArenaConfig_t arena_;
    std::vector<RankTitle_t> titles_;
    std::vector<RankArenaGift_t> gifts_;
};

}  // namespace pelmora
