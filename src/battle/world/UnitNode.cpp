/*
 * Advances a unit by one frame: the pace and accelerations give a speed, the speed a wanted place,
 * and the wave's bounds and then the obstacles correct it. The corrections work on the body's
 * lower-left corner, which is turned back into a node position at the end. The battle must be set
 * before the first step.
 */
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
    // Slow motion scales both the change of speed here and the distance below. At full pace, a
    // speed of 5 braked by -2 goes to 3, then to 1, which is within the braking step and becomes
    // 0.
    speed.x += slow * speedAdd.x;
    speed.y = std::max(speed.y + slow * speedAdd.y + slow * gravity, kFastestFall);
    nextPos = lastPos + speed * slow;

    Vec2 corner = keepInside(battle_->battleMap->waveRect(), nextPos + bodyRect.origin());
    // The node has not moved yet, so the body passed here is still the one from the start of the
    // step.
    corner = ObstaclesManager::sharedInstance()->getCollision(getBodyRect_world(), corner, *this);

    // Braking stops a unit; it never sends it back.
    if (std::abs(speed.x) <= std::abs(speedAdd.x)) speed.x = speedAdd.x = 0;
    nextPos = corner - bodyRect.origin();
    // The callbacks run before the node is placed, so they can still change `nextPos`.
    if (onLand) isOnlandCall(true);
    if (onHead && speed.y > 0) isOnHeadCall(true);
    setPosition(nextPos);
    lastPos = nextPos;
}

Vec2 UnitNode::keepInside(const Rect& bounds, Vec2 corner) {
    const Vec2 wanted = corner;
    // How far the drawn figure reaches past the body on the left and on the right.
    const float overhangLeft = std::max(0.0f, bodyRect.minX() + figureWidth / 2);
    // A body from -50 to 50 with a figure 160 wide has 30 of overhang on each side. In bounds from
    // 0 to 1000 its left edge then stays between 30 and 870.
    const float overhangRight = std::max(0.0f, figureWidth / 2 - bodyRect.maxX());
    const float nearestX = bounds.minX() + overhangLeft;
    const Vec2 farthest{bounds.maxX() - bodyRect.width - overhangRight, bounds.maxY() - bodyRect.height};
    if (corner.x < nearestX) {
        corner.x = nearestX;
        // By default -10 comes back as 6, while -3 is too slow to bounce and keeps its value.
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
    // By default a fall at -20 would keep 12, more than 10, and bounces; one at -15 would keep 9
    // and does not. The sideways speed loses the same share.
    if (speed.y * elasticityDown.x >= -elasticityDown.y) return false;
    speed = Vec2(speed.x, -speed.y) * elasticityDown.x;
    return true;
}

}  // namespace pelmora
