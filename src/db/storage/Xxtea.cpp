/*
 * Turns a pass phrase into a four-word key and encrypts or decrypts a block of words in place.
 * Both directions share one mixing function, which reads a word's two ring neighbours but not the
 * word itself. Decryption can therefore recompute what was added and subtract it, provided it
 * walks rounds and words in exactly the reverse order.
 */
#include "db/storage/Xxtea.h"

#include <bit>

namespace pelmora::xxtea {
namespace {

static_assert(std::endian::native == std::endian::little, "words are taken from memory as they lie");

constexpr std::uint32_t kDelta = 0x9E3779B9;

std::uint32_t roundsFor(std::size_t wordCount) {
    // Short messages get more rounds: 2 words take 32, 52 take 7, and 53 or more take 6. The count
    // divides, so it must not be zero.
    return static_cast<std::uint32_t>(6 + 52 / wordCount);
}

// What a round adds to the word at `at`, from its two neighbours on the ring.
std::uint32_t mix(std::span<const std::uint32_t> words, std::size_t at, std::uint32_t sum, const Key& key) {
    const std::uint32_t before = words[(at == 0 ? words.size() : at) - 1];
    const std::uint32_t after = words[at + 1 == words.size() ? 0 : at + 1];
    const std::uint32_t shifted = ((before >> 5) ^ (after << 2)) + ((after >> 3) ^ (before << 4));
    const std::uint32_t keyed = (sum ^ after) + (key[(at ^ (sum >> 2)) & 3] ^ before);
    return shifted ^ keyed;
}

}  // namespace

Key makeKey(std::string_view passPhrase, std::uint8_t filler) {
    std::array<char, sizeof(Key)> bytes;
    bytes.fill(static_cast<char>(filler));
    passPhrase.copy(bytes.data(), bytes.size());
    return std::bit_cast<Key>(bytes);
}

void encrypt(std::span<std::uint32_t> words, const Key& key) {
    for (std::uint32_t round = 1; round <= roundsFor(words.size()); ++round) {
        for (std::size_t at = 0; at < words.size(); ++at) words[at] += mix(words, at, round * kDelta, key);
    }
}

void decrypt(std::span<std::uint32_t> words, const Key& key) {
    for (std::uint32_t round = roundsFor(words.size()); round > 0; --round) {
        // The test comes before the decrement, so the unsigned index runs from the last word to 0
        // without wrapping.
        for (std::size_t at = words.size(); at-- > 0;) words[at] -= mix(words, at, round * kDelta, key);
    }
}

}  // namespace pelmora::xxtea
