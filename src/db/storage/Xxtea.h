// The cipher of the save: XXTEA (Corrected Block TEA) over little-endian 32-bit words.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace pelmora::xxtea {

using Key = std::array<std::uint32_t, 4>;

// The first 16 bytes of the pass phrase, padded with `filler`.
Key makeKey(std::string_view passPhrase, std::uint8_t filler);

// In place. A message has at least two words.
void encrypt(std::span<std::uint32_t> words, const Key& key);
void decrypt(std::span<std::uint32_t> words, const Key& key);

}  // namespace pelmora::xxtea
