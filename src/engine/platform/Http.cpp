/*
 * Posts requests to the server and brings each answer back through the scheduler. The returned
 * Subscription shares ownership of the callback, while the delivery holds it weakly, so dropping
 * the subscription silences the answer. The server address and the timeouts are read when `post`
 * is called, so later changes leave queued requests alone.
 */
#include "engine/platform/Http.h"

#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/HttpWorker.h"

namespace engine::http {
namespace {

using Handler = std::function<void(const Response&)>;

std::string server;
std::function<Response(const Request&)> responder;
Timeouts timeouts;

HttpWorker& worker() {
    static HttpWorker instance;
    return instance;
}

Response answerLocally(const Request& request) {
    return responder ? responder(request) : Response{.error = "no server is set"};
}

}  // namespace

// Paths bring their own leading slash, so "host/" with "/save" would give "host//save".
void setServer(std::string address) {
    while (address.ends_with('/')) address.pop_back();
    server = std::move(address);
}

void setResponder(std::function<Response(const Request&)> answer) {
    responder = std::move(answer);
}

void setTimeouts(int connectSeconds, int readSeconds) {
    timeouts = {connectSeconds, readSeconds};
}

Subscription post(Request request, std::function<void(const Response&)> done) {
    const auto handler = std::make_shared<Handler>(std::move(done));
    // Only the game thread ever locks the handler, so what it captures is destroyed there too.
    const auto deliver = [weak = Weak<Handler>(handler), tag = request.tag](Response response) {
        response.tag = tag;
        scheduler().nextTick([weak, response = std::move(response)] {
            // Emptying the handler before the call lets it run only once, and the lock keeps it
            // alive even if the callback drops its own subscription.
            if (const auto handler = weak.lock()) std::exchange(*handler, {})(response);
        });
    };
    // The responder runs right here, but its answer still goes through the scheduler, so callers
    // see the same order as with a server.
    if (server.empty()) {
        deliver(answerLocally(request));
    } else {
        worker().add({server + request.path, std::move(request.body), timeouts, handler, deliver});
    }
    return Subscription(handler);
}

}  // namespace engine::http
