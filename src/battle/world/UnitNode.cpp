#include "battle/world/UnitNode.h"

#include <algorithm>
#include <cmath>

#include "battle/scenes/BattleSceneBase.h"
#include "battle/world/BattleMap.h"
#include "battle/world/ObstaclesManager.h"

using namespace engine;

namespace pelmora {

namespace {
constexpr float kFastestFall = -50;
}

void UnitNode::setNodeInfo(const Rect& body, Vec2 position, BattleSceneBase* battle) {
    battle_ = battle;
    bodyRect = body;
    lastPos = position;
}

void UnitNode::isOnHeadCall(bool) {
    speed.y = -1;
}

void UnitNode::updatePos(float) {
    const float slow = battle_->getNowSlowNum();
    lastPos = position();
    speed.x += slow * speedAdd.x;
    speed.y = std::max(speed.y + slow * speedAdd.y + slow * gravity, kFastestFall);
    nextPos = lastPos + speed * slow;

    Vec2 corner = keepInside(battle_->battleMap->waveRect(), nextPos + bodyRect.origin());
    corner = ObstaclesManager::sharedInstance()->getCollision(getBodyRect_world(), corner, *this);

    // Braking stops a unit; it never sends it back.
    if (std::abs(speed.x) <= std::abs(speedAdd.x)) speed.x = speedAdd.x = 0;
    nextPos = corner - bodyRect.origin();
    if (onLand) isOnlandCall(true);
    if (onHead && speed.y > 0) isOnHeadCall(true);
    setPosition(nextPos);
    lastPos = nextPos;
}

Vec2 UnitNode::keepInside(const Rect& bounds, Vec2 corner) {
    const Vec2 wanted = corner;
    const Vec2 farthest{bounds.maxX() - bodyRect.width, bounds.maxY() - bodyRect.height};
    if (corner.x < bounds.minX()) {
        corner.x = bounds.minX();
        if (speed.x < -elasticitySide.y) speed.x = -speed.x * elasticitySide.x;
    } else if (corner.x > farthest.x) {
        corner.x = farthest.x;
        if (speed.x > elasticitySide.y) speed.x = -speed.x * elasticitySide.x;
    }
    if (corner.y < bounds.minY()) {
        corner.y = bounds.minY();
    } else if (corner.y > farthest.y) {
        corner.y = farthest.y;
    }
    hitBounds = corner != wanted;
    return corner;
}

bool UnitNode::bounceOffGround() {
    if (speed.y * elasticityDown.x >= -elasticityDown.y) return false;
    speed = Vec2(speed.x, -speed.y) * elasticityDown.x;
    return true;
}

}  // namespace pelmora
