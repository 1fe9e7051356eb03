/*
 * Loads a map's layout, scrolls its layers as a camera would and plays the shake, zoom and
 * white-out over them. setMapConfig has to come first, since the camera and the effects work on
 * the layers it looks up. A camera step moves the land a limited way toward the followed node, and
 * the other layers take their places from the land's. The shake moves the map node, the zoom moves
 * the layout inside it and the scroll moves the layers inside that, so the three can overlap
 * without overwriting each other's positions.
 */
#include "battle/world/BattleMap.h"

#include <algorithm>

#include "battle/world/ObstaclesManager.h"
#include "config/tables/MapConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "engine/core/Numbers.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace pelmora {

namespace {

// The tags let a new shake or zoom stop the one still running.
constexpr int kShakeTag = 1000;
constexpr int kZoomTag = 1001;
constexpr int kHangLayerTag = 20000;
constexpr float kFocusBelowCentre = 70;
// Pattern 1 has eight moves of 2/60 of a second, about 0.27 seconds a pass, with an amplitude of
// 10 and two passes.
constexpr Vec4 kHangShake{1, 2, 10, 2};

// The moves of a shake in amplitudes. Each pattern ends where it began.
std::vector<Vec2> shakePattern(int type) {
    constexpr Vec2 right{1, 0}, left{-1, 0}, up{0, 1}, down{0, -1};
    const auto dyingAway = [](Vec2 way) -> std::vector<Vec2> {
        // The offsets reached are 1, -1, 0.5, -0.5 and 0, so the swing shrinks and ends at rest.
        return {way, way * -2.0f, way * 1.5f, -way, way * 0.5f};
    };
    switch (type) {
        case 1:
            return {up, right, down, left, down, left, up, right};
        case 2:
            return {right, left * 2.0f, right};
        case 3:
            return {down, up * 2.0f, down};
        case 4:
            return {up, down, down, up, left, right, right, left};
        case 5:
            return dyingAway(right);
        case 6:
            return dyingAway(up);
        default:
            return {};
    }
}

}  // namespace

// Until a wave sets its own rectangle, the bounds equal the view at scale 1 and hold the land at
// 0,0.
BattleMap::BattleMap() : waveRect_(Rect::of({}, windowSize())) {}

BattleMap::~BattleMap() {
    ObstaclesManager::sharedInstance()->clearObstaclesNode();
}

void BattleMap::setMapConfig(const MapConfig_t& config) {
    if (layout_) layout_->removeFromParent();
    mapConfig_ = &config;
    // The white layer was a child of the old layout and went with it. The other cached layers are
    // replaced by findLayers.
    hangLayer_ = nullptr;
    layout_ = &add<Layout>(resource(config.filePath));
    layout_->setScale(mapScale_);
    layout_->timeline().playFromStart(Loop::Yes);
    findLayers();
}

void BattleMap::findLayers() {
    land_ = &layout_->need("land");
    sky_ = layout_->find("beijing");
    groundLayers_ = {land_, layout_->find("dibiao"), layout_->find("qianjing")};  // the ground and the foreground
    parallaxLayers_ = {{sky_, mapConfig_->beijingSize},
                       {layout_->find("yuanjing"), mapConfig_->yuanjingSize},
                       {layout_->find("zhongjing"), mapConfig_->zhongjingSize},
                       {layout_->find("zhongjing1"), mapConfig_->zhongjingSize1},
                       {layout_->find("zhongjing2"), mapConfig_->zhongjingSize2}};
    // Layers other than the land are optional. Missing ones are dropped here, so the camera loop
    // needs no null checks.
    std::erase(groundLayers_, nullptr);
    std::erase_if(parallaxLayers_, [](const ParallaxLayer& layer) { return !layer.node; });
}

Node& BattleMap::overlay() {
    return layout_->need("addColor");
}

Rect BattleMap::visibleLand() const {
    // The land moves against the camera: with the land at -300,0 the window begins at 300,0.
    return Rect::of(-land_->position(), windowSize());
}

Vec2 BattleMap::viewSize() const {
    return windowSize().toVec() / mapScale_;
}

void BattleMap::setCameraNode(Node& node, Vec2 maxStep) {
    cameraNode_ = refTo(&node);
    setMapAnchor(maxStep);
}

void BattleMap::setMapAnchor(Vec2 maxStep) {
    const auto followed = cameraNode_.lock();
    // Once the followed node has gone, the camera stays where it is.
    if (!followed) return;
    // The sky keeps covering the window while the map is zoomed out.
    if (const float zoom = layout_->scale().x; sky_ && zoom > 0 && zoom < 1) sky_->setScale(1 / zoom);

    const Vec2 view = viewSize();
    // In a view of 960 by 640, a node at 1000,300 asks for a land position of -520,-50. If the
    // wave ends at x 1400, the lowest x is -440, so the goal is -440, and from -400 a step of 20
    // reaches -420.
    const Vec2 wanted = -(followed->position() - view * 0.5f + Vec2(0, kFocusBelowCentre));
    const Vec2 lowest = -(Vec2(waveRect_.maxX(), waveRect_.maxY()) - view);
    const Vec2 highest = -waveRect_.origin();
    Vec2 place = land_->position();
    for (const int axis : {0, 1}) {
        // Not std::clamp, which needs ordered bounds. A wave of 800 from 0 in a view of 960 gives
        // a lowest of 160 and a highest of 0; the highest wins and the wave's origin sits at the
        // view's edge.
        const float goal = std::min(std::max(wanted[axis], lowest[axis]), highest[axis]);
        place[axis] = std::clamp(goal, place[axis] - maxStep[axis], place[axis] + maxStep[axis]);
    }

    for (Node* layer : groundLayers_) layer->setPosition(place);
    for (const auto& [layer, size] : parallaxLayers_) layer->setPosition(getOtherNodePostion(place, size));
    // Runs after the loop has moved the layer's parent, whose new position it has to cancel.
    if (hangLayer_) pinHangLayer();
}

Vec2 BattleMap::getOtherNodePostion(Vec2 landPosition, Size layerSize) const {
    const Vec2 layerTravel = layerSize.toVec() - viewSize();
    const Vec2 landTravel = mapConfig_->landSize.toVec() - viewSize();
    Vec2 place{0, 0};
    for (const int axis : {0, 1}) {
        // A land exactly as long as the view cannot scroll and would divide by zero, so the layer
        // stays at 0.
        if (landTravel[axis] == 0) continue;
        // Layers travel in proportion to the land. With a view of 1000, a land of 2000 and a layer
        // of 1500, the ratio is 0.5, and a land at -400 puts the layer at -200.
        place[axis] = std::min(layerTravel[axis] / landTravel[axis] * landPosition[axis], 0.0f);
    }
    return place;
}

void BattleMap::cfShakeAction(Vec4 shake) {
    const std::vector<Vec2> pattern = shakePattern(truncateToInt(shake.x));
    if (pattern.empty()) return;
    stopAction(kShakeTag);
    // A shake stopped midway leaves an offset. The moves are relative, so without this reset the
    // offset would stay for good.
    setPosition({0, 0});

    std::vector<Action> moves;
    for (const Vec2 move : pattern) moves.push_back(act::moveBy(shake.y / 60, move * shake.z));
    run(act::repeat(act::sequence(std::move(moves)), truncateToInt(shake.w)), kShakeTag);
}

void BattleMap::cfScaleAction(float addScale, float inTime, float outTime, float holdTime, Vec2 focus) {
    layout_->stopAction(kZoomTag);
    Action zoom = act::sequence(act::scaleTo(inTime, mapScale_ + addScale), act::delay(holdTime),
                                act::scaleTo(outTime, mapScale_));
    if (addScale > 0) {
        if (const auto followed = cameraNode_.lock(); followed && focus == Vec2(0, 0)) focus = followed->position();
        // Keeps the focus where it is on the screen. With the land at -200, a focus at 600 shows
        // at 400; growing by 0.5 from scale 1 would carry it to 600, and a shift of -200 brings it
        // back.
        const Vec2 shift = -(focus + land_->position()) * addScale;
        zoom = act::together(std::move(zoom), act::sequence(act::moveTo(inTime, shift), act::delay(holdTime),
                                                            act::moveTo(outTime, {0, 0})));
    }
    layout_->run(std::move(zoom), kZoomTag);
}

void BattleMap::cfHangAction() {
    if (!hangLayer_) {
        hangLayer_ = &layout_->need("zhongjing2").add<ColorLayer>(kWhite);
        hangLayer_->setTag(kHangLayerTag);
    }
    cfShakeAction(kHangShake);
    // Drops a fade still under way, so that a repeated call starts again from transparent.
    hangLayer_->stopAllActions();
    hangLayer_->setOpacity(0);
    hangLayer_->run(act::sequence(act::fadeIn(1.2f), act::delay(2), act::fadeOut(1.5f)));
    pinHangLayer();
}

void BattleMap::pinHangLayer() {
    // Cancels the parent's scrolling, so the white stays over the view while the scenery moves.
    // Needs an existing hangLayer_.
    hangLayer_->setPosition(-hangLayer_->parent()->position());
}

}  // namespace pelmora
