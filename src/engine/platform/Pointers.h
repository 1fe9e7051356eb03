// Turns the mouse and a touch screen into the stage's fingers.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/platform/Window.h"

union SDL_Event;

namespace engine {

class Pointers {
public:
    explicit Pointers(const Window& window) : window_(window) {}

    // Ignores events of other kinds.
    void handle(const SDL_Event& event);

private:
    using Source = std::pair<std::int64_t, std::int64_t>;  // a device, and a finger on it
    enum class Change { Down, Moved, Up };

    // `share` runs from 0,0 at the window's upper left to 1,1.
    void report(Source source, Change change, Vec2 share);
    Vec2 toWindowPoints(Vec2 share) const;

    const Window& window_;
    std::map<Source, int> fingers_;  // those that are down
    int nextFinger_ = 0;
};

}  // namespace engine
