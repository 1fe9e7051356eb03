/*
 * Turns the build's settings into constants and stops compilation when the phrase or the alphabet
 * has the wrong length.
 */
#include "config/BuildSettings.h"

namespace pelmora {

// The header's extern declarations give these constants external linkage.
constexpr std::string_view kSavePassPhrase = PELMORA_SAVE_PASSPHRASE;
constexpr std::uint8_t kSaveKeyFiller = PELMORA_SAVE_FILLER;
constexpr std::string_view kScrambleAlphabet = PELMORA_SCRAMBLE_ALPHABET;

static_assert(kSavePassPhrase.size() == 7, "the pass phrase is seven letters");
static_assert(kScrambleAlphabet.size() == 64, "the alphabet is the 64 base64 characters in some order");

}  // namespace pelmora
