// The functions that expressions may call.
#pragma once

#include "bake/Expression.h"

namespace bake {

Value callFunction(const std::string& name, const std::vector<Value>& arguments, const Place& place);

}  // namespace bake
