#include "engine/platform/Signals.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <ctime>

namespace engine {
namespace {

// A signal that follows the first this soon is the same request sent twice, as when a hang-up reaches the game from
// its terminal and from its shell, or a stop from a process and from its group.
constexpr long kRepeatNanoseconds = 500'000'000;

std::atomic<bool> endAsked = false;
// The first signal, whose own action ends the game when it does not end by itself, and when it came.
volatile std::sig_atomic_t firstSignal = 0;
timespec firstAt{};
volatile std::sig_atomic_t grace = 0;

void endNow(int) {
    // Raised from within its own handler, the signal waits until that returns, and then ends the process.
    std::signal(firstSignal, SIG_DFL);
    std::raise(firstSignal);
}

bool isRepeat() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long since = (now.tv_sec - firstAt.tv_sec) * 1'000'000'000LL + (now.tv_nsec - firstAt.tv_nsec);
    return since < kRepeatNanoseconds;
}

void askToEnd(int signal) {
    if (firstSignal != 0) {
        if (!isRepeat()) endNow(signal);
        return;
    }
    clock_gettime(CLOCK_MONOTONIC, &firstAt);
    firstSignal = signal;
    endAsked = true;
    std::signal(SIGALRM, endNow);
    alarm(static_cast<unsigned>(grace));
}

}  // namespace

void endOnSignals(unsigned graceSeconds) {
    grace = static_cast<std::sig_atomic_t>(graceSeconds);
    // One handler at a time, so that signals of two kinds that come together are seen one after the other.
    struct sigaction action {};
    action.sa_handler = askToEnd;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

bool signalledToEnd() {
    return endAsked;
}

}  // namespace engine
