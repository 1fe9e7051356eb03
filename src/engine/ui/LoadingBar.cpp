#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/gfx/Renderer.h"

namespace engine {
namespace {

Rect filledPart(Size whole, LoadingBar::Direction direction, float share) {
    if (direction == LoadingBar::Direction::Up) return {0, 0, whole.width, whole.height * share};
    const float width = whole.width * share;
    return {direction == LoadingBar::Direction::Left ? whole.width - width : 0, 0, width, whole.height};
}

}  // namespace

void LoadingBar::setPercent(float percent) {
    percent_ = percent > 0 ? std::min(percent, 100.f) : 0;  // also catches the not-a-number of 0 / 0
}

void LoadingBar::draw(Renderer& renderer, const Paint& paint) {
    if (!frame() || percent_ == 0) return;
    const float share = percent_ / 100;
    const Rect part = filledPart(size(), direction_, share);
    // A sliced bar keeps both its ends; a plain one is cut off.
    if (isSliced()) {
        renderer.drawSliced(*frame(), slice(), part, flipped(paint));
    } else {
        renderer.draw(*frame(), filledPart(frame()->size, direction_, share), part, flipped(paint));
    }
}

}  // namespace engine
