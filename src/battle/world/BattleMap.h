// The battle's scenery and its camera: parallax layers around the land on which everything fights, with the shake,
// the zoom and the white-out that hits and deaths ask for.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Layout;
}

namespace pelmora {

struct MapConfig_t;

// The most that the camera moves in a frame.
inline constexpr engine::Vec2 kCameraStep{20, 20};

class BattleMap : public engine::Node {
public:
    static engine::Ref<BattleMap> create() { return engine::make<BattleMap>(); }
    BattleMap();
    ~BattleMap() override;

    void setMapConfig(const MapConfig_t& config);
    const MapConfig_t* getMapConfig() const { return mapConfig_; }

    // Holds every unit, effect, door and obstacle.
    Node& getLand() const { return *land_; }
    // A layer that does not scroll, for full-screen skill effects.
    Node& overlay();
    // The part of the land that the window shows, ignoring shake and zoom.
    engine::Rect visibleLand() const;

    // The bounds of the camera and of every unit.
    const engine::Rect& waveRect() const { return waveRect_; }
    void setWaveRect(const engine::Rect& rect) { waveRect_ = rect; }

    void setCameraNode(Node& node, engine::Vec2 maxStep);
    // One step of the camera toward the node it follows.
    virtual void setMapAnchor(engine::Vec2 maxStep);

    // `shake` holds the pattern, sixtieths of a second to a move, the amplitude and the repeats.
    void cfShakeAction(engine::Vec4 shake);
    // Zooms by `addScale` around a point of the land; 0,0 stands for the followed node.
    void cfScaleAction(float addScale, float inTime, float outTime, float holdTime, engine::Vec2 focus);
    // Shakes, and fades the scenery behind the land to white and back.
    void cfHangAction();

private:
    struct ParallaxLayer {
        Node* node;
        engine::Size size;
    };

    void findLayers();
    engine::Vec2 viewSize() const;
    engine::Vec2 getOtherNodePostion(engine::Vec2 landPosition, engine::Size layerSize) const;
    void pinHangLayer();

    engine::Rect waveRect_;
    const MapConfig_t* mapConfig_ = nullptr;
    float mapScale_ = 1;
    engine::Weak<Node> cameraNode_;
    engine::Layout* layout_ = nullptr;
    Node* land_ = nullptr;
    Node* sky_ = nullptr;
    std::vector<Node*> groundLayers_;  // the land and what moves with it
    std::vector<ParallaxLayer> parallaxLayers_;
    Node* hangLayer_ = nullptr;
};

}  // namespace pelmora
