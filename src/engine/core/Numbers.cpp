/*
 * Parses text and narrows numbers, copying each text first because the C functions need a
 * terminating null.
 */
#include "engine/core/Numbers.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace engine {

int parseInt(std::string_view text) {
    // The cast keeps the low 32 bits, so "4294967297" gives 1.
    return static_cast<int>(std::strtoll(std::string(text).c_str(), nullptr, 10));
}

double parseDouble(std::string_view text) {
    static const locale_t plainLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(std::string(text).c_str(), nullptr, plainLocale);
}

float parseFloat(std::string_view text) {
    return static_cast<float>(parseDouble(text));
}

int truncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamping would let not-a-number through, and converting that to int is undefined, so it is
    // tested first.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace engine
