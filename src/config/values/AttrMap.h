// The twelve attributes of a fighter or a piece of equipment. A map always holds them all, in name order, and is a
// flat value that battles copy and index on every hit.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "config/values/GInt.h"

namespace pelmora {

// Spelled as in the data files, and listed in name order.
enum class Attr {
    EFef1,    // chance in percent that a hit stuns
    EFef1cd,  // for so many seconds
    EFef2,    // chance in percent that a hit freezes
    EFef2cd,  // for so many seconds
    atn,      // attack
    atn1,     // element-1 attack
    atn2,     // element-2 attack
    crit,     // critical rating
    def,      // defence
    def1,     // element-1 defence
    def2,     // element-2 defence
    hp,       // health
};
inline constexpr std::size_t kAttrCount = 12;

std::string_view attrName(Attr key);
std::optional<Attr> attrByName(std::string_view name);

struct AttrData_t {
    Attr key{};
    GInt value;

    std::string_view name() const { return attrName(key); }
};

class AttrMap {
public:
    // Twelve zeros.
    AttrMap();

    int get(Attr key) const { return entries_[static_cast<std::size_t>(key)].value.getInt(); }
    void set(Attr key, int value) { entries_[static_cast<std::size_t>(key)].value.setInt(value); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::array<AttrData_t, kAttrCount> entries_;
};

void fromText(std::string_view text, AttrMap& value);

}  // namespace pelmora
