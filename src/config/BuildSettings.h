// The values that the build chooses; see cmake/Settings.cmake.
#pragma once

#include <cstdint>
#include <string_view>

namespace pelmora {

extern const std::string_view kSavePassPhrase;
extern const std::uint8_t kSaveKeyFiller;
extern const std::string_view kScrambleAlphabet;

}  // namespace pelmora
