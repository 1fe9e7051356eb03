// Requests to the game server, made off the game thread and answered on it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Subscription.h"

namespace engine::http {

struct Request {
    std::string path;  // on the server, starting with "/"
    std::string body;
    std::string tag;
};

struct Response {
    bool succeeded = false;
    std::string body;
    std::string error;
    std::string tag;
};

void setServer(std::string address);
// Answers in place of a server while no address is set.
void setResponder(std::function<Response(const Request&)> responder);
// One pair of limits serves all later requests.
void setTimeouts(int connectSeconds, int readSeconds);

// `done` runs once in a later step, unless the subscription has been dropped by then.
Subscription post(Request request, std::function<void(const Response&)> done);

}  // namespace engine::http
