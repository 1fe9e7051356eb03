// A player's gestures, made through the touch dispatcher and the game's key handler. Each takes some steps.
#pragma once

#include <string>

#include "drive/Driver.h"

namespace drive {

void tapAt(Driver& driver, engine::Vec2 point);
// The finger rests before it lifts, so that nothing coasts on.
void dragFrom(Driver& driver, engine::Vec2 start, engine::Vec2 distance);
void setKey(Driver& driver, const std::string& name, bool down);
void holdKey(Driver& driver, const std::string& name, int frames);

}  // namespace drive
