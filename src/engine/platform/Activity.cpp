/*
 * Stands in for the activity's static methods with a fixed table. A call is looked up by name and
 * signature, logged with its arguments, and answered with the table's text; nothing else happens.
 */
#include "engine/platform/Activity.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"

namespace engine::activity {
namespace {

struct Method {
    std::string_view name;
    std::string_view signature;
    // Stays empty for the methods that return nothing.
    std::string_view result = {};
};

constexpr std::string_view kTakesOneText = "(Ljava/lang/String;)V";
constexpr std::string_view kTakesThreeTexts = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// What the desktop's stand-in for the activity offers.
constexpr Method kMethods[] = {
    {"staticsEvents", kTakesThreeTexts},
    {"onPurchase", kTakesThreeTexts},
    {"missionBegin", kTakesOneText},
    {"missionCompleted", kTakesOneText},
    {"missionFailed", kTakesOneText},
    {"getLocalVersionName", "()Ljava/lang/String;", VERSION_NAME},
    {"gameIsLoaded", "()V"},
};

}  // namespace

std::string call(const std::string& method, const std::string& signature, const std::vector<std::string>& texts) {
    // Both must match, so a known name with another signature counts as unknown, much as a lookup
    // through JNI would treat it.
    const auto found = std::ranges::find_if(
        kMethods, [&](const Method& known) { return known.name == method && known.signature == signature; });
    if (found == std::end(kMethods)) {
        logError("the activity has no method %s%s", method.c_str(), signature.c_str());
        return {};
    }
    // Passed through "%s" so that a percent sign in an argument is not taken for a format.
    logInfo("%s", fmt::format("activity: {}({})", method, fmt::join(texts, ", ")).c_str());
    return std::string(found->result);
}

}  // namespace engine::activity
