// Sums and products of amounts that stop at the ends of int's range, so that a fortune never wraps into a debt.
#pragma once

#include <cmath>

#include "engine/core/Numbers.h"

namespace pelmora {

inline int cappedSum(int a, int b) {
    return engine::truncateToInt(static_cast<double>(a) + b);
}

inline int cappedDifference(int a, int b) {
    return engine::truncateToInt(static_cast<double>(a) - b);
}

inline int cappedProduct(int a, int b) {
    return engine::truncateToInt(static_cast<double>(a) * b);
}

// Rounded up, in single precision.
inline int scaledCount(int count, float factor) {
    return engine::truncateToInt(std::ceil(static_cast<float>(count) * factor));
}

}  // namespace pelmora
