/*
 * Draws whole and real numbers from one shared generator.
 */
#include "engine/core/Random.h"

#include <cstdlib>
#include <random>

namespace engine {
namespace {

std::mt19937 generator;

}  // namespace

void seedRandom(std::uint32_t seed) {
    generator.seed(seed);
    srandom(seed);
}

int randomBetween(int low, int high) {
    // An empty or reversed range draws nothing, so it leaves the sequence where it was.
    return high <= low ? low : std::uniform_int_distribution(low, high)(generator);
}

float randomReal(float low, float high) {
    return high <= low ? low : std::uniform_real_distribution(low, high)(generator);
}

}  // namespace engine
