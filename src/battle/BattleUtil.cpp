/*
 * Gives battle code its shared helpers for chance, whole-number shares, directions, music and
 * floating numbers.
 */
#include "battle/BattleUtil.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "config/tables/ResourcesConfig.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Digits.h"
#include "shell/services/AudioResource.h"

using namespace engine;

namespace pelmora {

namespace {

constexpr Size kDigitCell{25, 33};
constexpr double kHalfTurn = 3.14;  // deliberately not pi: angles are tuned to it

}  // namespace

int roll(int count) {
    // The zero case is split off because a remainder by zero is undefined.
    return count == 0 ? 0 : static_cast<int>(random() % count);
}

float randomSign() {
    return roll(2) == 0 ? 1.0f : -1.0f;
}

int shareOf(int value, int numerator, int denominator) {
    if (denominator == 0) return 0;
    // The product is taken in 64 bits: 3,000,000 at 1000 per mille passes through 3,000,000,000,
    // too large for an int. The division drops the fraction, so 333 per mille of 250 is 83.
    const std::int64_t share = static_cast<std::int64_t>(value) * numerator / denominator;
    return truncateToInt(static_cast<double>(share));
}

float headingOf(Vec2 direction) {
    // The sign is turned over because positive rotations run clockwise here. A direction of (0, 1)
    // gives about -90.05.
    return static_cast<float>(-std::atan2(direction.y, direction.x) / kHalfTurn * 180);
}

Vec2 stepToward(Vec2 from, Vec2 to, float distance) {
    const Vec2 way = to - from;
    const float length = std::hypot(way.x, way.y);
    // Equal points would divide by zero, so they give no step. The step isn't cut short at the
    // target: from (0, 0) toward (3, 4), a distance of 10 lands on (6, 8).
    return length > 0 ? from + way / length * distance : from;
}

void playBattleMusic(std::string_view name) {
    if (!name.empty()) AudioResource::shareAudioResource()->playBgSound(resource(name));
}

Action spin(float secondsPerTurn, float direction) {
    return act::forever(act::rotateBy(secondsPerTurn, 360 * direction));
}

Sprite& addNumberSign(Node& parent, const std::string& image) {
    auto& sign = parent.add<Sprite>(image);
    sign.setAnchor({1, 0.5f});
    return sign;
}

Digits& addNumberDigits(Node& parent, const std::string& strip) {
    auto& digits = parent.add<Digits>(strip, kDigitCell, '0');
    digits.setAnchor({0, 0.5f});
    return digits;
}

Action popAndDrift() {
    // The drift is from -49 to 50 across and from -19 to 80 in y.
    const int dx = 50 - roll(100);
    const int dy = 80 - roll(100);
    return act::sequence(act::together(act::moveBy(0.4f, Vec2(dx, dy)),
                                       act::sequence(act::scaleTo(0.1f, 1.8f), act::scaleTo(0.25f, 0.8f))),
                         act::delay(0.5f));
}

}  // namespace pelmora
