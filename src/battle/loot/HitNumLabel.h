// A floating damage number. It pops up where the hit landed and then rises and fades. Numbers that land on one
// another make room: the older ones are lifted clear of the newer, so that a blow to a whole pack still reads as a
// column of numbers. None is drawn past the window's edge, and the battle holds each under the pieces of the HUD that
// stand above it.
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
    // `value` is the change of health, so below 0, and `position` where it lands in the parent's space. `finished`
    // runs when the number has had its time.
    void showLabel(engine::Vec2 position, int value, bool crit, std::function<void()> finished);
    // Ages it by a step and places it for its age. The battle steps its numbers, then holds them.
    void advance(float dt);

    // Where it will be drawn, in the parent's space, once its rise has caught up with the room made for others; a new
    // number counts at its largest.
    engine::Rect roomTaken() const;
    // Lifts it, over a moment, so that its bottom clears `floor` in the parent's space.
    void riseAbove(float floor);
    // Where it is drawn now at the height of its own rise, before any hold, in the parent's space.
    engine::Rect risenBox() const;
    // Draws it `depth` points below the height of its own rise, in the parent's space, until it is held again.
    void holdDown(float depth);
    // Whether it is still popping in or sliding up to make room, when it may touch a neighbour for a moment.
    bool isSettling() const;

private:
    // Places it for its age, kept inside the window.
    void place();
    // Its box at a scale, standing at a point of the parent's space.
    engine::Rect boxAt(engine::Vec2 at, float scale) const;

    engine::Digits* digits_ = nullptr;
    Node* critSign_ = nullptr;
    Node* minusSign_ = nullptr;
    engine::Vec2 spot_{0, 0};   // where it landed
    engine::Vec2 risen_{0, 0};  // where its rise has taken it
    float age_ = 0;
    float settledScale_ = 1;
    float lift_ = 0;  // the room made for newer numbers, so far
    float wantedLift_ = 0;
    float hold_ = 0;
    std::function<void()> finished_;
};

}  // namespace pelmora
