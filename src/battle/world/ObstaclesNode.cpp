/*
 * Decides where a moving body ends up against one obstacle, and moves the obstacle along its
 * track. A collision test compares the body's old place, which tells the side it came from, with
 * its wanted place, which tells whether it hits. The meet functions pick the side by shape, and
 * the stand and stop functions correct the corner and set the matching contact. A travelling
 * obstacle first moves its area, then uses the same test to find out whether the hero stands on
 * it. The record must be set before the first update or collision.
 */
#include "battle/world/ObstaclesNode.h"

#include <algorithm>

#include "battle/fighters/RoleSprite.h"
#include "battle/scenes/BattleSceneBase.h"
#include "config/tables/ResourcesConfig.h"
#include "config/tables/StageObjects.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace pelmora {

namespace {

// A body this little past an edge still counts as coming from outside it.
constexpr float kEdgeSlack = 5;
constexpr int kImageTag = 100;

}  // namespace

void ObstaclesNode::setObstacles(const Obstacles_t& record) {
    // The record is kept by pointer and must outlive its use here. `speed_` is a separate copy
    // because it changes sign at the ends of the track, while the record's speed goes on telling
    // which way is outward.
    record_ = &record;
    shape_ = static_cast<ObstacleShape>(record.type);
    area_ = Rect::of(record.start, record.rect.size());
    speed_ = record.speed;
    setPosition(record.start);
    if (record.imagePath.empty()) return;

    // An image from an earlier record goes first, or the two would be drawn together.
    removeChild(kImageTag);
    auto image = make<Sprite>(resource(record.imagePath));
    image->setTag(kImageTag);
    image->setPosition(area_.size().centre());
    image->setScale(record.scale);
    addChild(image, -1);
}

Vec2 ObstaclesNode::getCollision(const Rect& body, Vec2 target, const UnitNode& unit) {
    // Cleared before the early return, since the manager reads the contacts after a miss too.
    contacts_ = {};
    const Rect moved = Rect::of(target, body.size());
    if (!area_.intersects(moved) || unit.passesThrough(*record_)) return target;

    switch (shape_) {
        case ObstacleShape::Box:
            return meetBox(body, moved);
        case ObstacleShape::RisingSlope:
            return meetRisingSlope(body, moved);
        case ObstacleShape::FallingSlope:
            return meetFallingSlope(body, moved);
        case ObstacleShape::Ledge:
        case ObstacleShape::Platform:
            // A unit that is not stopped by platforms passes through both kinds, the sides of a
            // ledge included.
            return unit.isStoppedByPlatforms() ? meetPlatform(body, moved) : target;
    }
    return target;
}

Vec2 ObstaclesNode::meetBox(const Rect& body, const Rect& moved) {
    // With the top at 100, a body whose bottom was at 96 is lifted onto it. One at 94 is too deep
    // for that and is tried from below, then from the sides.
    if (body.minY() >= area_.maxY() - kEdgeSlack) return standAt(area_.maxY(), moved);
    if (body.maxY() <= area_.minY() + kEdgeSlack) return stopBelow(moved);
    return body.centre().x > area_.centre().x ? stopAtRight(moved) : stopAtLeft(moved);
}

Vec2 ObstaclesNode::meetRisingSlope(const Rect& body, const Rect& moved) {
    if (!IsRectInTriangle(moved)) return moved.origin();
    if (body.maxY() <= area_.minY() + kEdgeSlack) return stopBelow(moved);
    if (body.minY() <= area_.maxY() - kEdgeSlack && body.minX() >= area_.maxX()) return stopAtRight(moved);
    // The right corner meets the higher ground, so it sets the height. On a slope 200 wide and 100
    // high, a right edge 50 in from the left stands 25 above the bottom.
    return standAt(area_.minY() + riseAt(moved.maxX()), moved);
}

Vec2 ObstaclesNode::meetFallingSlope(const Rect& body, const Rect& moved) {
    if (body.maxY() <= area_.minY() + kEdgeSlack) return stopBelow(moved);
    if (body.minY() <= area_.maxY() - kEdgeSlack && body.maxX() <= area_.minX()) return stopAtLeft(moved);
    if (!IsRectInTriangle(moved)) return moved.origin();
    // Here the left corner is over the higher ground. With the same measures, a left edge 50 in
    // has lost 25 and stands 75 above the bottom.
    return standAt(area_.maxY() - riseAt(moved.minX()), moved);
}

Vec2 ObstaclesNode::meetPlatform(const Rect& body, const Rect& moved) {
    if (body.minY() >= area_.maxY() - kEdgeSlack) return standAt(area_.maxY(), moved);
    if (shape_ == ObstacleShape::Ledge) {
        if (body.minX() >= area_.maxX() - kEdgeSlack) return stopAtRight(moved);
        if (body.maxX() <= area_.minX() + kEdgeSlack) return stopAtLeft(moved);
    }
    // Coming from below, or already inside, the body goes on unhindered and no contact is set.
    return moved.origin();
}

Vec2 ObstaclesNode::standAt(float height, const Rect& moved) {
    contacts_.onLand = true;
    return {moved.x, height};
}

Vec2 ObstaclesNode::stopBelow(const Rect& moved) {
    contacts_.onHead = true;
    return {moved.x, area_.minY() - moved.height};
}

Vec2 ObstaclesNode::stopAtLeft(const Rect& moved) {
    contacts_.onLeft = true;
    return {area_.minX() - moved.width, moved.y};
}

Vec2 ObstaclesNode::stopAtRight(const Rect& moved) {
    contacts_.onRight = true;
    return {area_.maxX(), moved.y};
}

// How much height the slope has gained, or lost, between its left end and `x`.
float ObstaclesNode::riseAt(float x) const {
    // Keeps a zero width out of the division below.
    if (area_.empty()) return 0;
    // A body may overhang either end of the slope; the clamp then gives the height of that end.
    return std::clamp((x - area_.minX()) * area_.height / area_.width, 0.0f, area_.height);
}

bool ObstaclesNode::IsInTriangle(Vec2 point) const {
    if (!area_.contains(point) || point.y < 0) return false;
    if (shape_ == ObstacleShape::RisingSlope) return point.y <= area_.minY() + riseAt(point.x);
    if (shape_ == ObstacleShape::FallingSlope) return point.y <= area_.maxY() - riseAt(point.x);
    return false;
}

bool ObstaclesNode::IsRectInTriangle(const Rect& rect) const {
    for (const float x : {rect.minX(), rect.maxX()}) {
        if (IsInTriangle({x, rect.minY()}) || IsInTriangle({x, rect.maxY()})) return true;
    }
    // The tests below look at one axis each, so they mean something only once the rectangle is
    // known to overlap the area.
    if (!area_.intersects(rect)) return false;

    // A rectangle that holds a corner of the triangle lies across its bottom or its upright edge too.
    if (rect.minY() <= area_.minY() && area_.minY() <= rect.maxY()) return true;
    if (shape_ != ObstacleShape::RisingSlope && shape_ != ObstacleShape::FallingSlope) return false;
    // The upright edge is at the high end: on the right of a rising slope, on the left of a
    // falling one.
    const float upright = shape_ == ObstacleShape::RisingSlope ? area_.maxX() : area_.minX();
    return rect.minX() <= upright && upright <= rect.maxX();
}

// It keeps the battle's pace, as the hero that it carries does: at full speed in slow motion it would slide away from
// under its rider, and it would go on moving while the fight is frozen.
void ObstaclesNode::update(float) {
    if (record_->speed == Vec2(0, 0)) return;
    const float pace = battle_->getNowSlowNum();
    // Taken before the travel, which may reverse `speed_`.
    const float distance = speed_.x * pace;
    // Two separate calls, because joining them with || would skip the vertical move whenever the
    // horizontal one turned.
    const bool turnedInX = travel(area_.x, 0, pace);
    const bool turnedInY = travel(area_.y, 1, pace);
    carryHero(turnedInX || turnedInY ? 0 : distance);
    setPosition(area_.origin());
}

bool ObstaclesNode::travel(float& coordinate, int axis, float pace) {
    const float outward = record_->speed[axis];
    // An axis without speed has no outward direction, and the tests below could throw the
    // coordinate to the track's end.
    if (outward == 0) return false;
    coordinate += speed_[axis] * pace;

    const auto isBeyond = [outward](float a, float b) { return outward > 0 ? a > b : a < b; };
    // From 298 at speed 4 towards an end at 300, the step reaches 302, is set back to 300 and the
    // speed becomes -4. For a track that runs towards smaller values, `isBeyond` swaps the
    // comparison.
    if (isBeyond(coordinate, record_->endPos[axis])) {
        coordinate = record_->endPos[axis];
    } else if (isBeyond(record_->start[axis], coordinate)) {
        coordinate = record_->start[axis];
    } else {
        return false;
    }
    speed_ = -speed_;
    return true;
}

void ObstaclesNode::carryHero(float distance) {
    RoleSprite* hero = battle_->nowRole;
    if (!hero) return;
    const Rect body = hero->getBodyRect_world();
    // The hero's own corner is the target, so this asks whether it stands on the area where that
    // is now. The edge slack covers a rise: feet at 100 still count as landed on a box that has
    // just risen to 103.
    getCollision(body, body.origin(), *hero);
    if (contacts_.onLand) hero->setPosition({hero->position().x + distance, area_.maxY()});
}

}  // namespace pelmora
