// The shared random sources of the game thread. Seeding them and setting the clock makes a run repeat exactly.
#pragma once

#include <cstdint>

namespace engine {

// Seeds the generator behind the functions below, and the C library's random().
void seedRandom(std::uint32_t seed);

// Uniform from `low` to `high` inclusive; `low` when the range is empty.
int randomBetween(int low, int high);
float randomReal(float low, float high);

}  // namespace engine
