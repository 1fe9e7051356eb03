// How a signal ends the desktop game: by the frame loop when it can, and at once when the game is too busy to look.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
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

TEST(SignalsTest, ASecondSignalEndsABusyGameAtOnceAsTheSignalWould) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const auto [status, seconds] = signalledOnce(signal, 60, [signal] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the first one leaves it running
            std::raise(signal);
        });
        ASSERT_TRUE(WIFSIGNALED(status)) << "ended with status " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_LT(seconds, 10);
    }
}

TEST(SignalsTest, ABusyGameThatIgnoresOneSignalIsEndedByItAfterItsGrace) {
    const auto [status, seconds] = signalledOnce(SIGTERM, 1, [] {});
    ASSERT_TRUE(WIFSIGNALED(status)) << "ended with status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_GT(seconds, 0.9);
    EXPECT_LT(seconds, 10);
}

}  // namespace
}  // namespace engine::test
