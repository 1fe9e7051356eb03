#include "config/values/AttrMap.h"

#include <algorithm>

#include "config/values/ToolUtil.h"

namespace pelmora {

namespace {

constexpr std::array<std::string_view, kAttrCount> kNames = {"EFef1", "EFef1cd", "EFef2", "EFef2cd", "atn",  "atn1",
                                                             "atn2",  "crit",    "def",   "def1",    "def2", "hp"};
static_assert(std::ranges::is_sorted(kNames));

}  // namespace

std::string_view attrName(Attr key) {
    return kNames[static_cast<std::size_t>(key)];
}

std::optional<Attr> attrByName(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<Attr>(found - kNames.begin());
}

AttrMap::AttrMap() {
    for (std::size_t i = 0; i < kAttrCount; ++i) entries_[i].key = static_cast<Attr>(i);
}

void fromText(std::string_view text, AttrMap& value) {
    value = ToolUtil::StringToAttr(text);
}

}  // namespace pelmora
