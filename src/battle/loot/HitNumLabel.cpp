/*
 * Derives a number's size, opacity and height from its age, plus two offsets: lift_, the room made
 * for newer numbers, and hold_, which pulls the drawn number back down. showLabel resets all of
 * it, so a label can be used again. riseAbove only sets a target, which the following calls of
 * advance approach; holdDown acts at once and lasts until it is changed.
 */
#include "battle/loot/HitNumLabel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/BattleUtil.h"
#include "config/tables/ResourcesConfig.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Digits.h"

using namespace engine;

namespace pelmora {

namespace {

constexpr float kCritScale = 1.25f;
constexpr float kPopScale = 1.6f;  // a share of the settled size, at the first moment
constexpr float kPopTime = 0.12f;
constexpr float kRiseSpeed = 60;  // points a second
constexpr float kLiftRate = 25;   // a second: most of the room is made within a tenth of one
constexpr float kFadeFrom = 0.6f;
constexpr float kLife = 0.9f;

}  // namespace

bool HitNumLabel::init() {
    digits_ = &addNumberDigits(*this, resource("cpp_num"));
    critSign_ = &addNumberSign(*this, resource("cpp_spriteframe_num_addCrit"));
    minusSign_ = &addNumberSign(*this, resource("cpp_spriteframe_num_addSub"));
    return true;
}

void HitNumLabel::showLabel(Vec2 position, int value, bool crit, std::function<void()> finished) {
    spot_ = position;
    age_ = lift_ = wantedLift_ = hold_ = 0;
    settledScale_ = crit ? kCritScale : 1;
    finished_ = std::move(finished);
    setVisible(true);
    critSign_->setVisible(crit);
    minusSign_->setVisible(!crit);
    // The minus is a picture of its own, so a change of -35 is written as 35. A crit shows its own
    // sign in place of the minus.
    digits_->setText(std::to_string(-value));
    place();
}

void HitNumLabel::advance(float dt) {
    // A number that has had its time stays still, and its callback cannot run twice.
    if (age_ >= kLife) return;
    age_ += dt;
    // A step of 0.02 s closes half the gap and one of 0.04 s closes it all. The cap keeps longer
    // steps from overshooting.
    lift_ += (wantedLift_ - lift_) * std::min(1.0f, kLiftRate * dt);
    if (age_ < kLife) return place();
    // Emptied before the call, so the callback may show this label again without its new callback
    // being lost.
    if (const auto finished = std::exchange(finished_, nullptr)) finished();
}

Rect HitNumLabel::roomTaken() const {
    return boxAt(risen_ + Vec2(0, wantedLift_ - lift_), age_ < kPopTime ? settledScale_ * kPopScale : settledScale_);
}

void HitNumLabel::riseAbove(float floor) {
    // Only ever lifts. With the bottom at 100, a floor of 130 adds 30; asking again adds 0, as
    // roomTaken already counts the wanted lift.
    wantedLift_ += std::max(0.0f, floor - roomTaken().minY());
}

Rect HitNumLabel::risenBox() const {
    return boxAt(risen_, scale().x);
}

void HitNumLabel::holdDown(float depth) {
    hold_ = depth;
    setPosition(risen_ - Vec2(0, hold_));
}

bool HitNumLabel::isSettling() const {
    constexpr float kSettled = 0.5f;
    return age_ < kPopTime || std::abs(wantedLift_ - lift_) > kSettled;
}

void HitNumLabel::place() {
    const float growth = std::clamp(age_ / kPopTime, 0.0f, 1.0f);
    // Shrinks from 1.6 times the settled size to that size: a crit goes from 2 to 1.25 within 0.12
    // s.
    const float scale = settledScale_ * (kPopScale + (1 - kPopScale) * growth);
    setScale(scale);
    setOpacity(age_ < kFadeFrom ? 255 : static_cast<int>(255 * (kLife - age_) / (kLife - kFadeFrom)));
    risen_ = spot_ + Vec2(0, kRiseSpeed * age_ + lift_);

    // Nudged back inside the window where it would stick out at a wave's bound.
    if (parent()) {
        // The window is brought into the parent's space, where risen_ and the box are measured.
        const Rect view = parent()->toWorldTransform().inverse().apply(Rect::of({}, windowSize()));
        const Rect box = boxAt(risen_, scale);
        if (box.minX() < view.minX()) risen_.x += view.minX() - box.minX();
        if (box.maxX() > view.maxX()) risen_.x += view.maxX() - box.maxX();
    }
    setPosition(risen_ - Vec2(0, hold_));
}

// The point is where sign and digits meet: the sign reaches left of it, the digits right, and both
// are centred on its height.
Rect HitNumLabel::boxAt(Vec2 at, float scale) const {
    const Node& sign = critSign_->visible() ? *critSign_ : *minusSign_;
    const float height = std::max(digits_->size().height, sign.size().height) * scale;
    const float left = sign.size().width * scale;
    return {at.x - left, at.y - height / 2, left + digits_->size().width * scale, height};
}

}  // namespace pelmora
