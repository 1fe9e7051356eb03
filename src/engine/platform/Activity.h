// The bridge to static methods of the app's activity. On the desktop a call is only logged.
#pragma once

#include <string>
#include <vector>

namespace engine::activity {

// Returns the method's text result, if it has one. An unknown method is logged and gives empty text.
std::string call(const std::string& method, const std::string& signature, const std::vector<std::string>& texts = {});

}  // namespace engine::activity
