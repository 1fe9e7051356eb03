// A floating damage number. It pops up where the hit landed and then rises and fades. Numbers that land on one
// another make room: the older ones are lifted clear of the newer, so that a blow to a whole pack still reads as a
// column of numbers. None is drawn past the window's edge or over the HUD's top row.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {
class Digits;
}

namespace pelmora {

class HitNumLabel : public engine::Node {
public:
    bool init() override;
    // `value` is the change of health, so below 0, and `position` where it lands in the parent's space. It stays
    // below `ceiling`, in window points. `finished` runs when the number has had its time.
    void showLabel(engine::Vec2 position, int value, bool crit, float ceiling, std::function<void()> finished);
    void update(float dt) override;

    // Where it will be drawn, in the parent's space, once its rise has caught up with the room made for others; a new
    // number counts at its largest.
    engine::Rect roomTaken() const;
    // Lifts it, over a moment, so that its bottom clears `floor` in the parent's space. False when its rise would
    // then take it above the ceiling: it is hidden for the rest of its time, the oldest news making way for the newest.
    bool riseAbove(float floor);
    // Whether it is still popping in or sliding up to make room, when it may touch a neighbour for a moment.
    bool isSettling() const;

private:
    // Places it for its age, kept inside the window.
    void place();
    // The ceiling in the parent's space.
    float ceilingHere() const;
    // Whether the rest of its rise keeps it under the ceiling.
    bool fitsUnderCeiling() const;
    // Its box at a scale and with a lift, in the parent's space.
    engine::Rect boxAt(float scale, float lift) const;

    engine::Digits* digits_ = nullptr;
    Node* critSign_ = nullptr;
    Node* minusSign_ = nullptr;
    engine::Vec2 spot_{0, 0};  // where it landed
    float age_ = 0;
    float settledScale_ = 1;
    float lift_ = 0;  // the room made for newer numbers, so far
    float wantedLift_ = 0;
    float ceiling_ = 0;
    std::function<void()> finished_;
};

}  // namespace pelmora
