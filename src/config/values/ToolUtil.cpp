/*
 * Cuts delimited text from the data files and the save into typed values, and builds such text
 * again. Split does the cutting for the other readers, which add their own rules for closing bars,
 * colons or a fixed number of parts. The parts are copies, so results outlive the text they came
 * from. AppendEntry writes the form that SplitEntries reads, so their separators must change
 * together. No function here keeps state.
 */
#include "config/values/ToolUtil.h"

#include <fmt/core.h>

#include <algorithm>

#include "config/values/Arithmetic.h"
#include "engine/core/Numbers.h"

namespace pelmora::ToolUtil {
using namespace engine;

namespace {

// Keeps the low eight bits of the whole part: 255.9 gives 255, 256 gives 0 and 300 gives 44. Zero,
// negative numbers and NaN fail the first test and give 0. The cap comes before the cast because
// converting a double that the target type cannot hold is undefined.
std::uint8_t lowByte(double value) {
    constexpr double kLargestUnsigned = 4294967295.0;
    return value > 0 ? static_cast<std::uint8_t>(static_cast<std::uint32_t>(std::min(value, kLargestUnsigned))) : 0;
}

// At least four parts, the missing ones empty.
std::vector<std::string> components(std::string_view text) {
    auto parts = Split(text, ",");
    // Also drops whatever follows the fourth part, so callers may index 0 to 3 without a check.
    parts.resize(4);
    return parts;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    // An empty separator is found at 0 and would remove nothing, so without the second test the
    // loop would not end.
    for (auto cut = text.find(separator); cut != text.npos && !separator.empty(); cut = text.find(separator)) {
        parts.emplace_back(text.substr(0, cut));
        text.remove_prefix(cut + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::vector<std::string> SplitBarList(std::string_view text) {
    auto parts = Split(text, "|");
    // Text that ends in a bar has at least two parts here, the last one empty, so there is
    // something to pop. "a||" keeps "a" and one empty part.
    if (text.ends_with('|')) parts.pop_back();
    return parts;
}

std::vector<std::pair<std::string, std::string>> SplitEntries(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& entry : Split(text, "|")) {
        auto parts = Split(entry, ":");
        // Just the first two parts count: "5:6:7" gives key "5" and value "6".
        if (parts.size() >= 2) entries.emplace_back(std::move(parts[0]), std::move(parts[1]));
    }
    return entries;
}

// Gives one number per part, so positions in the result match those in the list.
std::vector<int> ToInts(const std::vector<std::string>& parts) {
    std::vector<int> numbers;
    numbers.reserve(parts.size());
    for (const auto& part : parts) numbers.push_back(parseInt(part));
    return numbers;
}

void AppendPart(std::string& list, std::string_view part, std::string_view separator) {
    // Only the text tells whether a part came before, so an empty first part leaves no trace:
    // adding "" and then "b" gives "b".
    if (!list.empty()) list += separator;
    list += part;
}

// The value is not escaped, so it must hold neither a bar nor a colon, or SplitEntries would cut
// it elsewhere.
void AppendEntry(std::string& list, int key, const std::string& value) {
    AppendPart(list, std::to_string(key) + ':' + value, "|");
}

std::string IntToString(int value) {
    return std::to_string(value);
}

std::string IntToTimeString(int seconds) {
    // Minutes do not roll over into hours: 3725 gives "62:05".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// Works through the text from left to right, so a number already put in is not searched again.
// Surplus numbers are ignored and surplus places stay: "%d/%d" with only 3 gives "3/%d".
std::string FillNumbers(std::string_view text, std::initializer_list<int> numbers) {
    constexpr std::string_view kPlace = "%d";
    std::string filled;
    for (const int number : numbers) {
        const auto place = text.find(kPlace);
        if (place == text.npos) break;
        filled.append(text.substr(0, place)).append(std::to_string(number));
        text.remove_prefix(place + kPlace.size());
    }
    return filled.append(text);
}

Vec2 StringToVec2(std::string_view text) {
    return Vec2(StringToVec4(text));
}

Vec4 StringToVec4(std::string_view text) {
    const auto parts = components(text);
    return {parseFloat(parts[0]), parseFloat(parts[1]), parseFloat(parts[2]), parseFloat(parts[3])};
}

Rect StringToRect(std::string_view text) {
    const Vec4 numbers = StringToVec4(text);
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

Size StringToSize(std::string_view text) {
    const Vec2 numbers = StringToVec2(text);
    return {numbers.x, numbers.y};
}

Color StringToColor3B(std::string_view text) {
    const auto parts = components(text);
    return {lowByte(parseDouble(parts[0])), lowByte(parseDouble(parts[1])), lowByte(parseDouble(parts[2]))};
}

std::vector<int> StringToIntVec(std::string_view text) {
    return ToInts(Split(text, ","));
}

ItemMap StringToItems(std::string_view text) {
    ItemMap items;
    for (const auto& [id, count] : SplitEntries(text)) {
        const ItemData_t item{parseInt(id), GInt(parseInt(count))};
        items.emplace(item.id, item);
    }
    return items;
}

ItemMap DBStringToItems(std::string_view text) {
    ItemMap items;
    for (const auto& [id, count] : SplitEntries(text)) {
        // Unlike the other readers, an unreadable count becomes 1, not 0, so the entry still
        // counts as one item. The comma inside a count is no trouble, since entries are cut only
        // at bars and colons.
        const ItemData_t item{parseInt(id), GInt::fromSaveString(count).value_or(GInt(1))};
        items.emplace(item.id, item);
    }
    return items;
}

AttrMap StringToAttr(std::string_view text) {
    AttrMap attributes;
    for (const auto& [name, value] : SplitEntries(text)) {
        if (const auto key = attrByName(name)) attributes.set(*key, parseInt(value));
    }
    return attributes;
}

void AttrAdd(AttrMap& target, const AttrMap& source, float factor) {
    for (const auto& [key, value] : source) {
        // Each product is truncated before it is added: 7 times 0.5 adds 3, and -7 times 0.5 adds
        // -3.
        target.set(key, cappedSum(target.get(key), truncateToInt(static_cast<float>(value.getInt()) * factor)));
    }
}

}  // namespace pelmora::ToolUtil
