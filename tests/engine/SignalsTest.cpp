// How a signal ends the desktop game: by the frame loop when it can, and at once when the game is too busy to look.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include "engine/platform/Signals.h"

namespace engine::test {
namespace {

using Clock = std::chrono::steady_clock;

// Runs `busy` in a child that has been signalled once, as a game stuck in its work would be; gives how the child
// ended and after how long. The child ends itself with status 3 when nothing else has ended it in 20 seconds.
template <typename Busy>
std::pair<int, double> signalledOnce(int signal, unsigned graceSeconds, Busy busy) {
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        endOnSignals(graceSeconds);
        std::raise(signal);
        if (!signalledToEnd()) _exit(4);
        busy();
        while (Clock::now() - start < std::chrono::seconds(20))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        _exit(3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {status, std::chrono::duration<double>(Clock::now() - start).count()};
}

TEST(SignalsTest, ABusyGameEndsByTheSignalOnASecondOneOrAfterItsGrace) {
    using std::chrono::milliseconds;
    const struct {
        const char* name;
        int signal;
        std::optional<milliseconds> secondAfter;  // none for a single signal
        unsigned graceSeconds;
        double leastSeconds;
        double mostSeconds;
    } cases[] = {
        {"a second SIGTERM", SIGTERM, milliseconds(700), 60, 0.6, 10},
        {"a second SIGINT", SIGINT, milliseconds(700), 60, 0.6, 10},
        // As from a terminal and its shell on a hang-up: one request, which still has its grace.
        {"the same signal twice at once", SIGHUP, milliseconds(0), 2, 1.9, 10},
        {"one signal", SIGTERM, std::nullopt, 1, 0.9, 10},
    };
    for (const auto& [name, signal, secondAfter, graceSeconds, leastSeconds, mostSeconds] : cases) {
        SCOPED_TRACE(name);
        const auto [status, seconds] = signalledOnce(signal, graceSeconds, [&] {
            if (!secondAfter) return;
            std::this_thread::sleep_for(*secondAfter);  // the first one leaves it running
            std::raise(signal);
        });
        ASSERT_TRUE(WIFSIGNALED(status)) << "ended with status " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_GT(seconds, leastSeconds);
        EXPECT_LT(seconds, mostSeconds);
    }
}

}  // namespace
}  // namespace engine::test
