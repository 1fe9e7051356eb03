/*
 * Gives the time in milliseconds from the system clock, or from a replacement function for as long
 * as one is set.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace engine {
namespace {

std::function<std::int64_t()> replacement;

}  // namespace

std::int64_t wallClockMillis() {
    using namespace std::chrono;
    return replacement ? replacement() : duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void setWallClock(std::function<std::int64_t()> source) {
    replacement = std::move(source);
}

}  // namespace engine
