// Forgiving number parsing and conversion, defined for every input.
#pragma once

#include <string_view>

namespace engine {

// Reads as atoi does on a 64-bit machine: leading blanks, a sign and digits, else 0. A number beyond 64 bits
// saturates, and the low 32 bits are kept.
int parseInt(std::string_view text);

// Reads as atof does, whatever the locale.
double parseDouble(std::string_view text);
float parseFloat(std::string_view text);

// Truncates toward zero, saturating at the ends of int's range. Not-a-number gives 0.
int truncateToInt(double value);

}  // namespace engine
