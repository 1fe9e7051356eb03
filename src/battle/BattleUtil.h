// Small things that fighters, loot and the HUD all do.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/Actions.h"

namespace engine {
class Digits;
class Sprite;
}  // namespace engine

namespace pelmora {

// A fresh number from 0 to below `count`; 0 when `count` is 0.
int roll(int count);
// 1 or -1.
float randomSign();

// value * numerator / denominator in whole numbers, without overflow on the way; 0 when the denominator is 0.
int shareOf(int value, int numerator, int denominator);
inline int perMille(int value, int share) {
    return shareOf(value, share, 1000);
}
inline int percentOf(int value, int whole) {
    return shareOf(value, 100, whole);
}

// The rotation that points a right-facing picture along `direction`.
float headingOf(engine::Vec2 direction);
// A step of `distance` from one point straight toward another.
engine::Vec2 stepToward(engine::Vec2 from, engine::Vec2 to, float distance);

// By resource key or path. An empty name leaves the music as it is.
void playBattleMusic(std::string_view name);

// Turns for ever; a negative `direction` turns it counter-clockwise.
engine::Action spin(float secondsPerTurn, float direction = 1);

// The two halves of a floating number, which meet at the parent's origin: the sign and then the digits.
engine::Sprite& addNumberSign(engine::Node& parent, const std::string& image);
engine::Digits& addNumberDigits(engine::Node& parent, const std::string& strip);
// A floating number's life: it pops, drifts somewhere near and lingers.
engine::Action popAndDrift();

}  // namespace pelmora
