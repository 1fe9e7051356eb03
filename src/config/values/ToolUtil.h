// The text forms in which the data files and the save write their values. No parser fails: what is missing or
// unreadable reads as 0.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/values/AttrMap.h"
#include "config/values/ItemMap.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace pelmora::ToolUtil {

// Empty text has no parts; otherwise every separator starts another, so "a," is "a" and an empty part.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// The same at "|", except that a closing bar starts no part.
std::vector<std::string> SplitBarList(std::string_view text);
// The keys and values of "key:value|key:value", in order. Entries without a colon are skipped.
std::vector<std::pair<std::string, std::string>> SplitEntries(std::string_view text);
std::vector<int> ToInts(const std::vector<std::string>& parts);
// Add to a list, with the separator first unless the list is empty.
void AppendPart(std::string& list, std::string_view part, std::string_view separator);
void AppendEntry(std::string& list, int key, const std::string& value);

std::string IntToString(int value);
// Minutes and seconds, as "02:05".
std::string IntToTimeString(int seconds);
// Puts the numbers in the "%d" places of a word, in order. All else stays text: a word is never a printf format.
std::string FillNumbers(std::string_view text, std::initializer_list<int> numbers);

// Numbers between commas.
engine::Vec2 StringToVec2(std::string_view text);
engine::Vec4 StringToVec4(std::string_view text);
engine::Rect StringToRect(std::string_view text);
engine::Size StringToSize(std::string_view text);
engine::Color StringToColor3B(std::string_view text);
std::vector<int> StringToIntVec(std::string_view text);

// "id:count|id:count". A repeated id keeps its first count.
ItemMap StringToItems(std::string_view text);
// "id:key,masked|id:key,masked", as the save keeps it.
ItemMap DBStringToItems(std::string_view text);
// "name:value|name:value". A repeated name keeps its last value, and an unknown one is skipped.
AttrMap StringToAttr(std::string_view text);

// Adds each value of `source` times `factor`, truncated toward zero.
void AttrAdd(AttrMap& target, const AttrMap& source, float factor = 1);

}  // namespace pelmora::ToolUtil
