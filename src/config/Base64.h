// Reads the scrambled copies of data files: base64 over the build's own alphabet.
#pragma once

#include <string>
#include <string_view>

namespace pelmora {

namespace Base64 {
// Stops silently at the first character outside the alphabet, "=" included.
std::string decode(std::string_view text);
}  // namespace Base64

namespace Base64Help {
// The text of a data file, taken from its ".miwen" copy when there is one. Empty when there is neither.
std::string xmlDecode(const std::string& path);
}  // namespace Base64Help

}  // namespace pelmora
