// What every offer has, whichever screen makes it.
#pragma once

#include <functional>
#include <string>

#include "config/values/ItemMap.h"

namespace pelmora {

struct TopupBase_t {
    ItemMap buy;   // the price
    ItemMap item;  // the contents
};

// Hears kOrderPaid when the price has been taken, and empty text when something was short.
using OrderCallback = std::function<void(const std::string& answer)>;
inline constexpr char kOrderPaid[] = "ok";

}  // namespace pelmora
