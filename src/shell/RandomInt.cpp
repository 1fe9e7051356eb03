/*
 * Steps one seed, shared by all calls, in unsigned arithmetic that wraps, then folds the result
 * into the wanted range.
 */
#include "shell/RandomInt.h"

#include "engine/core/Clock.h"

namespace pelmora {

int randomInt(int low, int high) {
    static std::uint32_t seed = 0;
    if (seed == 0) seed = static_cast<std::uint32_t>(engine::wallClockMillis());
    seed = seed * 214013 + 2531011;
    const std::uint32_t mixed = seed ^ (seed >> 15);
    // From 3 to 7 the span is 5, so remainders 0 to 4 give 3 to 7. The full int range wraps the
    // span to 0, which must not be divided by.
    const std::uint32_t span = static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low) + 1;
    return static_cast<int>(static_cast<std::uint32_t>(low) + (span == 0 ? mixed : mixed % span));
}

}  // namespace pelmora
