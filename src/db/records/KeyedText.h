// Numbers kept by key in one text field, as "key:value|key:value". Only a whole key matches.
#pragma once

#include <string>
#include <string_view>

namespace pelmora {

// 0 when there is no such entry.
int keyedValue(std::string_view text, std::string_view key);
// The text with that entry changed or appended. It has no closing bar unless it had one.
std::string withKeyedValue(std::string text, std::string_view key, int value);

}  // namespace pelmora
