// Web requests against a loopback server.
#include "engine/platform/Http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "engine/core/Scheduler.h"

namespace engine::http {
namespace {

using namespace std::chrono_literals;

// Gives each test its own server on a free port, and steps the scheduler by hand so that replies
// can be delivered.
class HttpTest : public testing::Test {
protected:
    HttpTest() {
        server.set_keep_alive_max_count(1);  // or stopping waits for the idle connection
        server.Post("/echo", [](const auto& request, auto& reply) { reply.set_content(request.body, "text/plain"); });
        server.Post("/broken", [](const auto&, auto& reply) { reply.status = 500; });
        // Counts the request before blocking, so a test can tell that it has arrived.
        server.Post("/hang", [this](const auto&, auto&) {
            ++hanging;
            released.wait();
        });
        setServer("http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")) + "/");
        setTimeouts(60, 60);
        listener = std::jthread([this] { server.listen_after_bind(); });
        // Requests and the later stop() both need a server that is already running.
        stepUntil([this] { return server.is_running(); });
    }
    ~HttpTest() override {
        // Comes before stop(), because a handler that still waits would keep the listener thread
        // from ending.
        release.set_value();
        server.stop();
        setServer({});
        setResponder({});
    }

    // Gives up after 20,000 waits of at least a millisecond, some 20 seconds, without saying so;
    // the caller has to check the outcome.
    static void stepUntil(const std::function<bool()>& happened) {
        for (int tries = 0; !happened() && tries < 20'000; ++tries) {
            std::this_thread::sleep_for(1ms);
            scheduler().step(kStepSeconds);
        }
    }

    static Response exchange(const Request& request) {
        std::optional<Response> answer;
        const Subscription pending = post(request, [&, caller = std::this_thread::get_id()](const Response& response) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            answer = response;
        });
        EXPECT_FALSE(answer) << "answered before the next step";
        stepUntil([&] { return answer.has_value(); });
        // A missing reply becomes a response with a telling tag, so a comparison fails with a
        // readable message.
        return answer.value_or(Response{.tag = "never answered"});
    }

    static void expectFailure(const std::string& path) {
        const Response response = exchange({path, "", "tag"});
        EXPECT_FALSE(response.succeeded) << path;
        EXPECT_NE(response.error, "") << path;
        EXPECT_EQ(response.tag, "tag") << path;
    }

    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    std::atomic<int> hanging = 0;
    httplib::Server server;
    // Declared last and so destroyed first: it joins while the server and the members its handlers
    // use still exist.
    std::jthread listener;
};

TEST_F(HttpTest, AReplyComesOnTheGameThreadEvenWhileAnotherRequestHangs) {
    // The hang is released only after the test body, so any reply here is a failure.
    const Subscription stuck = post({"/hang"}, [](const Response&) { ADD_FAILURE(); });
    EXPECT_THAT(exchange({"/echo", "a=1&b=2", "ask"}), testing::FieldsAre(true, "a=1&b=2", "", "ask"));
    EXPECT_THAT(exchange({"/echo", "", "time"}), testing::FieldsAre(true, "", "", "time"));
}

TEST_F(HttpTest, AnErrorStatusASilentServerAndARefusalAllFailWithAReason) {
    expectFailure("/broken");
    // Cut from 60, so that the request times out before stepUntil() gives up.
    setTimeouts(1, 1);
    expectFailure("/hang");
    setServer("http://127.0.0.1:1");
    expectFailure("/refused");
}

TEST_F(HttpTest, ADroppedSubscriptionHearsNothing) {
    // Covers a request to a server and one answered without any. The two exchanges give a stray
    // reply time to show up.
    for (const bool offline : {false, true}) {
        if (offline) setServer({});
        post({"/echo"}, [](const Response&) { ADD_FAILURE(); }).cancel();
        exchange({"/echo"});
        exchange({"/echo"});
    }
}

TEST_F(HttpTest, WithNoServerTheResponderAnswers) {
    setServer({});
    expectFailure("/echo");
    setResponder([](const Request& request) { return Response{.succeeded = true, .body = request.path}; });
    EXPECT_THAT(exchange({"/here", "", "ask"}), testing::FieldsAre(true, "/here", "", "ask"));
}

TEST_F(HttpTest, QuittingDoesNotWaitForAServerThatHangs) {
    // Runs the child as a fresh process, since the fixture already has threads and a plain fork
    // would copy only the calling one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto quitWhileWaiting = [this] {
        const Subscription stuck = post({"/hang"}, [](const Response&) {});
        stepUntil([this] { return hanging > 0; });
        // If quitting does wait, the alarm signal kills the child, which then fails the check for
        // exit code 0.
        alarm(20);  // well before the time-out would end the request
        // Exits with 0 only if the request really reached the server. Locals aren't destroyed by
        // exit, so the hang is never released.
        std::exit(hanging > 0 ? 0 : 1);
    };
    EXPECT_EXIT(quitWhileWaiting(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine::http
