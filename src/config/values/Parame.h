// A list of parameters cut from one text, as achievement events and unlock conditions carry them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

struct parame_t {
    parame_t() = default;
    explicit parame_t(std::string_view text, std::string_view separator = ",");

    // Empty text, or 0, when there is no such part.
    std::string getParameStr(int index) const;
    int getParameInt(int index) const;

    std::vector<std::string> parts;
    std::string separator;
};

void fromText(std::string_view text, parame_t& value);

}  // namespace pelmora
