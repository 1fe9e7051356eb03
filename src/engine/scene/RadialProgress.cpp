/*
 * Limits the percentage and draws that share of the frame: 25 becomes a sector of 0.25.
 */
#include "engine/scene/RadialProgress.h"

#include <algorithm>

#include "engine/gfx/Renderer.h"

namespace engine {

void RadialProgress::setPercent(float percent) {
    // NaN fails the comparison and becomes 0.
    percent_ = percent > 0 ? std::min(percent, 100.f) : 0;
}

void RadialProgress::draw(Renderer& renderer, const Paint& paint) {
    if (frame() && percent_ > 0) renderer.drawSector(*frame(), percent_ / 100, paint);
}

}  // namespace engine
