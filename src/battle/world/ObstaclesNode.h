// One piece of a map's ground: a box, a slope or a platform, which may travel back and forth along a track.
#pragma once

#include "engine/scene/Node.h"

namespace pelmora {

class BattleSceneBase;
class UnitNode;
struct Obstacles_t;

enum class ObstacleShape {
    Box = 0,
    RisingSlope = 1,   // higher on the right
    FallingSlope = 2,  // higher on the left
    Ledge = 3,         // solid from above and from the sides
    Platform = 4,      // solid from above only
};

// Which sides of an obstacle a body touches.
struct Contacts {
    bool onLand = false;
    bool onHead = false;
    bool onLeft = false;
    bool onRight = false;
};

class ObstaclesNode : public engine::Node {
public:
    static engine::Ref<ObstaclesNode> create(BattleSceneBase* battle) { return engine::make<ObstaclesNode>(battle); }
    explicit ObstaclesNode(BattleSceneBase* battle) : battle_(battle) {}

    void setObstacles(const Obstacles_t& record);
    const engine::Rect& area() const { return area_; }

    // Where the lower-left corner of `body` ends up on its way to `target`. Sets the contacts.
    engine::Vec2 getCollision(const engine::Rect& body, engine::Vec2 target, const UnitNode& unit);
    const Contacts& contacts() const { return contacts_; }

    bool IsInTriangle(engine::Vec2 point) const;
    bool IsRectInTriangle(const engine::Rect& rect) const;

    void update(float dt) override;

private:
    // Each takes the body where it is and where it wants to be.
    engine::Vec2 meetBox(const engine::Rect& body, const engine::Rect& moved);
    engine::Vec2 meetRisingSlope(const engine::Rect& body, const engine::Rect& moved);
    engine::Vec2 meetFallingSlope(const engine::Rect& body, const engine::Rect& moved);
    engine::Vec2 meetPlatform(const engine::Rect& body, const engine::Rect& moved);

    engine::Vec2 standAt(float height, const engine::Rect& moved);
    engine::Vec2 stopBelow(const engine::Rect& moved);
    engine::Vec2 stopAtLeft(const engine::Rect& moved);
    engine::Vec2 stopAtRight(const engine::Rect& moved);
    float riseAt(float x) const;

    // Moves along one axis; true when it reached an end of the track and turned.
    bool travel(float& coordinate, int axis, float pace);
    void carryHero(float distance);

    BattleSceneBase* battle_;
    const Obstacles_t* record_ = nullptr;
    ObstacleShape shape_ = ObstacleShape::Box;
    engine::Rect area_;
    engine::Vec2 speed_{0, 0};
    Contacts contacts_;
};

}  // namespace pelmora
