/*
 * Scrolls sideways over children as wide as the view, so page n lies at offset n * width. `turnTo`
 * sets the current page as a turn starts, before the glide arrives. Letting go of a drag picks the
 * page from place and speed.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTurnSeconds = 0.3f;
// A flick this fast, in points a second, turns the page however short it is.
constexpr float kFlickSpeed = 300;

}  // namespace

PageView::PageView() {
    setAxis(Axis::Horizontal);
    setScrollBarOpacity(0);
}

void PageView::setSize(Size size) {
    ScrollView::setSize(size);
    layOut();
}

void PageView::addPage(Ref<Node> page) {
    content().addChild(std::move(page), 0);
    layOut();
}

void PageView::layOut() {
    float left = 0;
    for (const Ref<Node>& page : content().children()) {
        page->setSize(size());
        page->setPosition(Vec2{left, 0} + page->anchor() * size().toVec());
        left += size().width;
    }
    setContentSize({left, size().height});
    // A new width moves every page's offset: page 2 goes from 600 to 800 when the width grows from
    // 300 to 400.
    jumpToPage(currentPage_);
}

void PageView::scrollToPage(int index) {
    turnTo(index, kTurnSeconds);
}

void PageView::jumpToPage(int index) {
    turnTo(index, 0);
}

void PageView::turnTo(int index, float seconds) {
    // The inner `max` keeps the bounds in order when there are no pages.
    currentPage_ = std::clamp(index, 0, std::max(pageCount() - 1, 0));
    const float target = static_cast<float>(currentPage_) * size().width;
    scrollToOffset(target, target == offset() ? 0 : seconds);
}

void PageView::letGo(float speed) {
    const float place = size().width > 0 ? offset() / size().width : 0;
    if (std::abs(speed) >= kFlickSpeed) {
        // From place 1.2 a flick forward turns to page 2 and a flick back to page 1.
        scrollToPage(static_cast<int>(speed > 0 ? std::ceil(place) : std::floor(place)));
    } else {
        scrollToPage(static_cast<int>(std::round(place)));
    }
}

}  // namespace engine
