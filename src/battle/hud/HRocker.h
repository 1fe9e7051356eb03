// The left-and-right joystick. It takes any touch in the corner of the window that it stands in the middle of.
#pragma once

#include <optional>

#include "battle/hud/ControlCode.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace pelmora {

class HRocker : public engine::Node {
public:
    static engine::Ref<HRocker> create(engine::Vec2 centre, float radius);
    HRocker(engine::Vec2 centre, float radius) : centre_(centre), knobPoint_(centre), radius_(radius) {}
    bool init() override;

    void Active();
    void Inactive();
    // -1 is left, 1 right and 0 neither.
    int getDirection() const { return (knobPoint_.x > centre_.x) - (knobPoint_.x < centre_.x); }
    // How far the finger is from the centre.
    float getVelocity() const;
    // In window points.
    engine::Vec2 centre() const { return centre_; }
    void tiroUseButton(int code);

    virtual bool onTouchBegan(const engine::Touch& touch);
    virtual void onTouchMoved(const engine::Touch& touch);
    virtual void onTouchEnded(const engine::Touch& touch);
    void update(float dt) override;

private:
    struct Arrow {
        engine::Sprite* plain = nullptr;
        engine::Sprite* lit = nullptr;
    };

    Arrow addArrow(bool right);
    bool lockAllows(int direction) const;
    void release();

    Arrow left_;
    Arrow right_;
    engine::Sprite* knob_ = nullptr;
    int tiroButton_ = ControlCode::All;
    engine::Vec2 centre_;
    engine::Vec2 knobPoint_;  // the finger, however far it has strayed
    std::optional<int> finger_;
    float radius_;
    bool active_ = false;
};

}  // namespace pelmora
