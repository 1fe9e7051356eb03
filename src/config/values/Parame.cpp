/*
 * Cuts a text into parts once, on construction, and turns a part into a number only when asked, so
 * an index is checked at each read and not when the text is cut.
 */
#include "config/values/Parame.h"

#include "config/values/ToolUtil.h"
#include "engine/core/Numbers.h"

namespace pelmora {

parame_t::parame_t(std::string_view text, std::string_view separator)
    : parts(ToolUtil::Split(text, separator)), separator(separator) {}

std::string parame_t::getParameStr(int index) const {
    // The cast turns a negative index into a huge one, so this one comparison refuses both -1 and
    // an index past the end.
    return static_cast<std::size_t>(index) < parts.size() ? parts[index] : std::string();
}

int parame_t::getParameInt(int index) const {
    return engine::parseInt(getParameStr(index));
}

void fromText(std::string_view text, parame_t& value) {
    value = parame_t(text);
}

}  // namespace pelmora
