/*
 * Reads and changes single entries of a packed text by walking it from bar to bar; reading and
 * writing share one search, so both act on the first entry with the key.
 */
#include "db/records/KeyedText.h"

#include <algorithm>

#include "engine/core/Numbers.h"

namespace pelmora {

namespace {

// Where the entry's value starts, or npos.
std::size_t findValue(std::string_view text, std::string_view key) {
    // Without the clamp, npos + 1 would wrap to 0 and the search would start over for ever.
    for (std::size_t start = 0; start < text.size(); start = std::min(text.find('|', start), text.size()) + 1) {
        const auto entry = text.substr(start);
        // The colon must follow at once, so key "1" passes over "12:5".
        if (entry.starts_with(key) && entry.substr(key.size()).starts_with(':')) return start + key.size() + 1;
    }
    return text.npos;
}

std::size_t valueLength(std::string_view text, std::size_t start) {
    return std::min(text.find('|', start), text.size()) - start;
}

}  // namespace

int keyedValue(std::string_view text, std::string_view key) {
    const auto start = findValue(text, key);
    return start == text.npos ? 0 : engine::parseInt(text.substr(start, valueLength(text, start)));
}

std::string withKeyedValue(std::string text, std::string_view key, int value) {
    const std::string digits = std::to_string(value);
    if (const auto start = findValue(text, key); start != text.npos)
        return text.replace(start, valueLength(text, start), digits);
    // "3:1" needs a bar before "12:1" is added, "3:1|" does not.
    if (!text.empty() && !text.ends_with('|')) text += '|';
    return text.append(key).append(":").append(digits);
}

}  // namespace pelmora
