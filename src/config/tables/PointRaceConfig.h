// The point race's settings and gifts. No rule reads them.
#pragma once

#include <string>
#include <vector>

#include "config/Singleton.h"
#include "config/values/GInt.h"
#include "config/values/ItemMap.h"

namespace pelmora {

struct PointRaceGift_t {
    int rankStart = 0;  // just outside the range
    int rankEnd = 0;    // -1 for no end
    std::string giftName;
    ItemMap giftItem;
};

struct PointRaceConfig_t {
    GInt pointTotalRaceNum{10};
    GInt addPointRaceNum;
    ItemMap addPointRaceNumNeedItem;
};

// The everyday gift.
struct PREveReWardGift {
    std::string giftName;
    ItemMap giftItem;
};

class PointRaceConfig : public SharedInstance<PointRaceConfig> {
public:
    virtual ~PointRaceConfig() = default;
    virtual bool init();

    virtual const PointRaceGift_t* getPointRaceGiftConfig(int rank) const;
    const PointRaceConfig_t& settings() const { return settings_; }
    const PREveReWardGift& everydayGift() const { return everydayGift_; }

private:
    void LoadConfig();

    std::vector<PointRaceGift_t> gifts_;
    PointRaceConfig_t settings_;
    PREveReWardGift everydayGift_;
};

}  // namespace pelmora
