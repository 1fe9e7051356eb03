/*
 * Turns the place of a finger along the track into a whole percentage, and draws the fill and the
 * knob from that number alone. Began and Moved touches go through slideTo, which stores the
 * percentage and reports a change before the base widget runs its own handlers. A disabled slider
 * ignores the finger but still passes the event on.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Renderer.h"

namespace engine {
namespace {

// A thin track is still a finger wide, and the knob overhangs its ends.
constexpr float kReach = 30;

}  // namespace

Slider::Slider() {
    setAnchor(kCentreAnchor);
    setTouchable(true);
}

void Slider::setImages(const std::string& track, const std::string& fill, const std::string& knob) {
    track_ = spriteFrames().picture(track);
    fill_ = spriteFrames().picture(fill);
    knob_ = spriteFrames().picture(knob);
    // A size that was set before the images is kept.
    if (track_ && size() == Size{}) setSize(track_->size);
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
}

Rect Slider::touchArea() const {
    // A track 10 high is touchable over 60, from (10 - 60) / 2 = -25 up to 35.
    const float height = std::max(size().height, 2 * kReach);
    return {-kReach, (size().height - height) / 2, size().width + 2 * kReach, height};
}

void Slider::touched(TouchEvent event, const Touch& touch) {
    if (isEnabled() && (event == TouchEvent::Began || event == TouchEvent::Moved)) slideTo(touch.location);
    Widget::touched(event, touch);
}

void Slider::slideTo(Vec2 world) {
    if (size().width <= 0) return;
    const float share = std::clamp(toLocal(world).x / size().width, 0.f, 1.f);
    const int before = percent_;
    setPercent(static_cast<int>(std::lround(share * 100)));
    // Moves that round to the same percentage are not reported: on a width of 300, x = 101 and x =
    // 102 both give 34.
    if (percent_ == before) return;
    if (const auto handler = onChange_) handler(*this);
}

void Slider::draw(Renderer& renderer, const Paint& paint) {
    const Size whole = size();
    const float filled = whole.width * static_cast<float>(percent_) / 100;
    if (track_) renderer.drawSliced(*track_, borders_, Rect::of({}, whole), paint);
    if (fill_ && filled > 0) renderer.drawSliced(*fill_, borders_, {0, 0, filled, whole.height}, paint);
    if (knob_) {
        const Vec2 corner = Vec2{filled, whole.height / 2} - knob_->size.centre();
        renderer.draw(*knob_, Rect::of({}, knob_->size), Rect::of(corner, knob_->size), paint);
    }
}

}  // namespace engine
