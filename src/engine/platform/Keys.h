// The names of keys.
#pragma once

#include <string>

namespace engine {

// The name as Application::keyChanged gives it, from one in any letter case. Empty when there is no such key.
std::string keyNamed(const std::string& name);

}  // namespace engine
