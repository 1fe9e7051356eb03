// The time of day, as the device tells it unless a tool has replaced the source.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Milliseconds since the Unix epoch.
std::int64_t wallClockMillis();

// An empty source restores the device's clock.
void setWallClock(std::function<std::int64_t()> source);

}  // namespace engine
