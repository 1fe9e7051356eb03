/*
 * Turns one finger's position into a direction to the left or right. Touches write knobPoint_,
 * from which getDirection is worked out on demand, while update draws the arrows and the knob from
 * the same point. A point equal to centre_ means rest, and release restores that state. The
 * course's lock is checked when a touch begins.
 */
#include "battle/hud/HRocker.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Sprite.h"

using namespace engine;

namespace pelmora {

namespace {
constexpr float kArrowMargin = 10;
}

Ref<HRocker> HRocker::create(Vec2 centre, float radius) {
    return make<HRocker>(centre, radius);
}

bool HRocker::init() {
    setName("rocker");
    setSize({2 * radius_, 2 * radius_});
    left_ = addArrow(false);
    right_ = addArrow(true);
    knob_ = &add<Sprite>("UINode/Battle/res_new/battle_icon_circle.png");
    knob_->setPosition(centre_);
    knob_->setScale(left_.lit->scale());

    listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                     .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                     .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                     .cancelled = [this](const Touch& touch) { onTouchEnded(touch); },
                     .swallows = true});
    Active();
    return true;
}

HRocker::Arrow HRocker::addArrow(bool right) {
    const auto addPicture = [&](const char* image) {
        auto& picture = add<Sprite>(image);
        picture.setFlipX(right);
        // Each picture is anchored on its inner edge, so the two arrows meet at the centre and
        // point outwards.
        picture.setAnchor({right ? 0 : 1, 0.5f});
        picture.setPosition(centre_);
        // The margin is scaled too: with radius 150 and a picture 90 wide the scale is 1.5, so the
        // arrow covers 135 and leaves 15 free.
        picture.setScale(radius_ / (picture.size().width + kArrowMargin));
        return &picture;
    };
    const Arrow arrow{addPicture("UINode/Battle/res_new/battle_btn_left.png"),
                      addPicture("UINode/Battle/res_new/battle_btn_select.png")};
    arrow.lit->setVisible(false);
    return arrow;
}

void HRocker::Active() {
    active_ = true;
    setUpdating(true);
}

void HRocker::Inactive() {
    active_ = false;
    setUpdating(false);
    release();
}

float HRocker::getVelocity() const {
    return std::hypot(knobPoint_.x - centre_.x, knobPoint_.y - centre_.y);
}

// Releasing also drops a touch in progress: with the point at the centre, onTouchMoved ignores
// that finger until it is lifted and pressed again.
void HRocker::tiroUseButton(int code) {
    tiroButton_ = code;
    release();
}

bool HRocker::lockAllows(int direction) const {
    if (tiroButton_ == ControlCode::All || tiroButton_ == ControlCode::Skill2) return true;
    return (direction > 0 && tiroButton_ == ControlCode::Right) || (direction < 0 && tiroButton_ == ControlCode::Left);
}

bool HRocker::onTouchBegan(const Touch& touch) {
    // The area is twice the centre's coordinates, from the window's corner: a centre of (150, 120)
    // takes touches up to (300, 240).
    if (!active_ || !Rect{0, 0, 2 * centre_.x, 2 * centre_.y}.contains(touch.location)) return false;
    // It follows one finger at a time. Another is swallowed but not followed.
    if (finger_) return true;
    finger_ = touch.finger;
    knobPoint_ = touch.location;
    // A refused touch keeps its finger_ and is still swallowed, so it neither steers nor reaches
    // what lies beneath.
    if (!lockAllows(getDirection())) release();
    return true;
}

void HRocker::onTouchMoved(const Touch& touch) {
    // A touch that the lock refused stays refused.
    if (touch.finger == finger_ && knobPoint_ != centre_) knobPoint_ = touch.location;
}

void HRocker::onTouchEnded(const Touch& touch) {
    if (touch.finger != finger_) return;
    finger_.reset();
    release();
}

// Moves the knob itself rather than waiting for update, which Inactive has just turned off.
void HRocker::release() {
    knobPoint_ = centre_;
    knob_->setPosition(centre_);
}

void HRocker::update(float) {
    for (const auto& [arrow, way] : {std::pair{left_, -1}, std::pair{right_, 1}}) {
        arrow.lit->setVisible(getDirection() == way);
        arrow.plain->setVisible(getDirection() != way);
    }
    // Only the drawn knob is held back, by the picture's full width and half its height. With a
    // picture of 90 by 60, an offset of (200, -50) is drawn at (90, -30), while knobPoint_ keeps
    // the true distance for getVelocity.
    const Vec2 reach = left_.lit->size().toVec() * Vec2(1, 0.5f);
    const Vec2 offset = knobPoint_ - centre_;
    knob_->setPosition(centre_ +
                       Vec2(std::clamp(offset.x, -reach.x, reach.x), std::clamp(offset.y, -reach.y, reach.y)));
}

}  // namespace pelmora
