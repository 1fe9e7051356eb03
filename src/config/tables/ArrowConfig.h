// The projectiles that hits launch.
#pragma once

#include <map>

#include "config/Singleton.h"
#include "engine/core/Geometry.h"

namespace pelmora {

struct ArrowConfig_t {
    int ID = 0;
    int personID = 0;
    float scale = 1;
    float hue = 0;
    engine::Vec2 position{0, 0};     // from its owner: forward and up
    engine::Vec2 positionAdd{0, 0};  // the most that chance adds to that
    int isOnlandToRemove = 0;        // 1: it ends on landing or at a bound
    float deltaTimeToRemove = 0;     // its life in frames; 0 for no limit
    int isFollowParent = 0;  // 0 flies free, 1 stays with its owner, 2 stands at the window's edge behind its owner
    int attackMaxCount = 0;  // victims it may hit
    int bomb = 0;            // the projectile launched when it ends; 0 for none
};

class ArrowConfig : public SharedInstance<ArrowConfig> {
public:
    virtual ~ArrowConfig() = default;
    virtual bool init();

    const ArrowConfig_t* getArrowConfig(int id) const;

private:
    void LoadConfig();

    std::map<int, ArrowConfig_t> arrows_;
};

}  // namespace pelmora
