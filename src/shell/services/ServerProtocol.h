// The two requests that the game makes of its server, and the stand-in that answers them when there is no server.
#pragma once

#include <rapidjson/fwd.h>

#include "engine/platform/Http.h"

namespace pelmora::server {

inline constexpr const char* kAskPath = "/Handler.ashx";
inline constexpr const char* kTimePath = "/TimeHandler.ashx";

// False, with a failed request logged, unless the reply is JSON.
bool readReply(const engine::http::Response& response, rapidjson::Document& reply);
// JSON null unless `value` is an object that has the member.
const rapidjson::Value& member(const rapidjson::Value& value, const char* name);

// The device's clock for the time, and the offers switched on.
engine::http::Response answerLocally(const engine::http::Request& request);

}  // namespace pelmora::server
