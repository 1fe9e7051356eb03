/*
 * Passes one step of a unit through the obstacles in turn: each may correct the target, and the
 * next one judges the corrected target. The contacts are merged along the way and reach the unit
 * once, after the last obstacle.
 */
#include "battle/world/ObstaclesManager.h"

#include "battle/world/ObstaclesNode.h"
#include "battle/world/UnitNode.h"

using namespace engine;

namespace pelmora {

ObstaclesManager* ObstaclesManager::sharedInstance() {
    // Never destroyed: a map may outlive any static.
    static auto* instance = new ObstaclesManager;
    return instance;
}

void ObstaclesManager::update(float dt) {
    for (ObstaclesNode* node : nodes_) node->update(dt);
}

Vec2 ObstaclesManager::getCollision(const Rect& body, Vec2 target, UnitNode& unit) {
    Contacts all;
    for (ObstaclesNode* node : nodes_) {
        // `body` stays where the step began, so a later obstacle still judges the side of approach
        // from there.
        target = node->getCollision(body, target, unit);
        const Contacts& touched = node->contacts();
        all.onLand |= touched.onLand;
        all.onHead |= touched.onHead;
        all.onLeft |= touched.onLeft;
        all.onRight |= touched.onRight;
    }
    unit.setOnland(all.onLand);
    unit.setOnHead(all.onHead);
    unit.setOnLeft(all.onLeft);
    unit.setOnRight(all.onRight);
    return target;
}

}  // namespace pelmora
