/*
 * Parses server replies and looks up their members without failing on an unexpected shape, and
 * builds local replies in the same JSON form, so that both kinds go through the same parsing.
 */
#include "shell/services/ServerProtocol.h"

#include <fmt/core.h>
#include <rapidjson/document.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace pelmora::server {
using namespace engine;

bool readReply(const http::Response& response, rapidjson::Document& reply) {
    if (!response.succeeded) {
        logError("response failed");
        logError("error buffer: %s", response.error.c_str());
        return false;
    }
    // Iterative, so that a deeply nested reply cannot overflow the stack.
    return !reply.Parse<rapidjson::kParseIterativeFlag>(response.body.data(), response.body.size()).HasParseError();
}

const rapidjson::Value& member(const rapidjson::Value& value, const char* name) {
    static const rapidjson::Value null;
    // RapidJSON asserts on a missing member, hence the check first. The shared null lets lookups
    // be chained and type tests simply fail.
    return value.IsObject() && value.HasMember(name) ? value[name] : null;
}

http::Response answerLocally(const http::Request& request) {
    // Milliseconds become whole seconds: 1700000000123 gives {"time":1700000000}. Doubled braces
    // are fmt's escape for single ones.
    return {.succeeded = true,
            .body = request.path == kTimePath ? fmt::format(R"({{"time":{}}})", wallClockMillis() / 1000)
                                              : R"({"response":true,"data":{"result":true}})",
            .tag = request.tag};
}

}  // namespace pelmora::server
