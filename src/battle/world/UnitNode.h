// Anything that moves through a battle under gravity: a body rectangle stepped once a frame against the wave's
// bounds and the map's obstacles. Speeds are in points a frame.
#pragma once

#include "engine/scene/Node.h"

namespace pelmora {

class BattleSceneBase;
struct Obstacles_t;

class UnitNode : public engine::Node {
public:
    void setNodeInfo(const engine::Rect& body, engine::Vec2 position, BattleSceneBase* battle);
    // The body in the land layer's space.
    engine::Rect getBodyRect_world() const { return bodyRect.movedBy(position()); }

    // The contacts of the last step, as the obstacles report them.
    virtual void setOnland(bool touching) { onLand = touching; }
    virtual void setOnHead(bool touching) { onHead = touching; }
    virtual void setOnLeft(bool /*touching*/) {}
    virtual void setOnRight(bool /*touching*/) {}
    virtual void isOnlandCall(bool /*touching*/) {}
    virtual void isOnHeadCall(bool touching);

    virtual void updatePos(float dt);

    virtual bool passesThrough(const Obstacles_t& /*obstacle*/) const { return false; }
    virtual bool isStoppedByPlatforms() const { return false; }

    bool onLand = false;
    bool onHead = false;
    bool hitBounds = false;  // the wave's bounds held back the last step
    float gravity = -1.5f;
    engine::Vec2 lastPos{0, 0};
    engine::Vec2 speed{0, 0};
    engine::Rect bodyRect{-50, 0, 100, 100};  // from the node's position
    // A drawn figure wider than the body, centred on the node's position: the wave's side bounds hold all of it, so
    // that a fighter standing against a bound is still wholly in view. 0 for no more than the body.
    float figureWidth = 0;
    engine::Vec2 nextPos{0, 0};
    engine::Vec2 speedAdd{0, 0};  // acceleration
    // Bounces: the share of the speed that is kept, and the speed that must be passed to bounce at all.
    engine::Vec2 elasticityDown{0.6f, 10};
    engine::Vec2 elasticitySide{0.6f, 3};

protected:
    BattleSceneBase& battle() const { return *battle_; }
    // Rebounds from the ground when it came down fast enough.
    bool bounceOffGround();

private:
    engine::Vec2 keepInside(const engine::Rect& bounds, engine::Vec2 corner);

    BattleSceneBase* battle_ = nullptr;
};

}  // namespace pelmora
