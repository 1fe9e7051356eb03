/*
 * Turns mouse and finger events into presses, moves and releases on the stage. Both kinds become a
 * share of the window, then a point on the stage, and a map from source to finger number ties
 * later events to their press.
 */
#include "engine/platform/Pointers.h"

#include <SDL_events.h>

#include "engine/scene/Stage.h"

namespace engine {

void Pointers::handle(const SDL_Event& event) {
    const auto mouse = [this](Change change, int x, int y) {
        // Half a pixel aims at the pixel's middle: in a window 100 wide, x = 0 gives 0.005 and x =
        // 99 gives 0.995.
        report({SDL_MOUSE_TOUCHID, 0}, change, (Vec2(x, y) + 0.5f) / window_.size().toVec());
    };
    const auto finger = [this, &touch = event.tfinger](Change change) {
        report({touch.touchId, touch.fingerId}, change, {touch.x, touch.y});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Change::Down : Change::Up, event.button.x, event.button.y);
        case SDL_MOUSEMOTION:
            return mouse(Change::Moved, event.motion.x, event.motion.y);
        case SDL_FINGERDOWN:
            return finger(Change::Down);
        case SDL_FINGERMOTION:
            return finger(Change::Moved);
        case SDL_FINGERUP:
            return finger(Change::Up);
    }
}

void Pointers::report(Source source, Change change, Vec2 share) {
    TouchDispatcher& touches = stage().touches();
    const Vec2 location = toWindowPoints(share);
    const auto down = fingers_.find(source);
    if (change == Change::Down) {
        // A second press with no release between means the first never ended properly, so it is
        // cancelled.
        if (down != fingers_.end()) touches.cancel(fingers_.extract(down).mapped());
        // The bands around the picture are not part of the screen.
        if (!Rect::of({}, windowSize()).contains(location)) return;
        // Numbers wrap round and stay below `kFirstSpareFinger`.
        nextFinger_ = (nextFinger_ + 1) % kFirstSpareFinger;
        touches.press(fingers_[source] = nextFinger_, location);
    } else if (down != fingers_.end() && change == Change::Moved) {
        // Without a recorded press, moves and releases are ignored, such as a mouse that hovers.
        // Once pressed, a finger is followed even outside the picture.
        touches.move(down->second, location);
    } else if (down != fingers_.end()) {
        touches.release(fingers_.extract(down).mapped(), location);
    }
}

// Flips y to count from the bottom, then maps the picture's rectangle onto the stage. With a
// surface 1000 wide, a picture 800 wide starting at 100 and a stage 400 wide, a share of 0.3 is
// pixel 300 and gives (300 - 100) / 800 * 400 = 100.
Vec2 Pointers::toWindowPoints(Vec2 share) const {
    const Size surface = window_.pixelSize();
    const Rect picture = letterbox(surface, windowSize());
    const Vec2 pixel = Vec2(share.x, 1 - share.y) * surface.toVec();
    return (pixel - picture.origin()) / picture.size().toVec() * windowSize().toVec();
}

}  // namespace engine
