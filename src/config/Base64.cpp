/*
 * Decodes text six bits at a time and picks between the two copies of a data file.
 */
#include "config/Base64.h"

#include "config/BuildSettings.h"
#include "engine/core/Files.h"

namespace pelmora {
using namespace engine;

std::string Base64::decode(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const auto digit = kScrambleAlphabet.find(character);
        if (digit == std::string_view::npos) break;
        bits = bits << 6 | static_cast<unsigned>(digit);
        bitCount += 6;
        if (bitCount >= 8) {
            // Two characters give 12 bits: one byte leaves and 4 bits wait. Bits still waiting at
            // the end are dropped.
            bitCount -= 8;
            bytes.push_back(static_cast<char>(bits >> bitCount));
        }
    }
    return bytes;
}

std::string Base64Help::xmlDecode(const std::string& path) {
    const std::string scrambled = path + ".miwen";
    // An existing copy wins even when it decodes to nothing; the plain file is not tried then.
    if (files::exists(scrambled)) return Base64::decode(files::read(scrambled).value_or(""));
    return files::read(path).value_or("");
}

}  // namespace pelmora
