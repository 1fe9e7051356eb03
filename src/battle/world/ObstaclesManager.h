// The obstacles of the running battle, in the order they were added. The map's land layer owns them.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace pelmora {

class ObstaclesNode;
class UnitNode;

class ObstaclesManager {
public:
    static ObstaclesManager* sharedInstance();

    void addObstaclesNode(ObstaclesNode& node) { nodes_.push_back(&node); }
    void clearObstaclesNode() { nodes_.clear(); }

    void update(float dt);
    // Where the lower-left corner of `body` ends up on its way to `target`. Tells the unit what it touches.
    engine::Vec2 getCollision(const engine::Rect& body, engine::Vec2 target, UnitNode& unit);

private:
    std::vector<ObstaclesNode*> nodes_;
};

}  // namespace pelmora
