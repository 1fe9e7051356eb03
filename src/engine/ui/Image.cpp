/*
 * Draws as a plain sprite until borders are set, then in slices, with a mirroring transform to
 * carry the flips.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/gfx/Renderer.h"

namespace engine {

void Image::draw(Renderer& renderer, const Paint& paint) {
    if (!isSliced()) {
        Sprite::draw(renderer, paint);
    } else if (frame()) {
        renderer.drawSliced(*frame(), borders_, Rect::of({}, size()), flipped(paint));
    }
}

bool Image::isSliced() const {
    return borders_.left + borders_.top + borders_.right + borders_.bottom > 0;
}

Paint Image::flipped(Paint paint) const {
    const Rect box = target();
    // A box of width -80 from x = 80 sends x to 80 - x, which mirrors the picture in place.
    paint.transform = paint.transform *
                      Transform{{std::copysign(1.f, box.width), 0}, {0, std::copysign(1.f, box.height)}, box.origin()};
    return paint;
}

}  // namespace engine
