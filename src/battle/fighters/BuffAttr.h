// A timed bonus or penalty on one attribute of a fighter.
#pragma once

#include <map>

#include "config/values/AttrMap.h"

namespace pelmora {

struct BuffAttr_t {
    GInt value;        // per mille of the attribute; for "hp", of the maximum health at each tick
    float time = 0;    // seconds left
    int nextTick = 0;  // an "hp" buff acts when `time` falls to this
};

using BuffMap = std::map<Attr, BuffAttr_t>;

}  // namespace pelmora
