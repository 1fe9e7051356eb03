#include "engine/platform/Signals.h"

#include <unistd.h>

#include <atomic>
#include <csignal>

namespace engine {
namespace {

std::atomic<bool> endAsked = false;
// The first signal, whose own action ends the game when it does not end by itself.
volatile std::sig_atomic_t firstSignal = 0;
volatile std::sig_atomic_t grace = 0;

void endNow(int) {
    // Raised from within its own handler, the signal waits until that returns, and then ends the process.
    std::signal(firstSignal, SIG_DFL);
    std::raise(firstSignal);
}

void askToEnd(int signal) {
    if (firstSignal != 0) return endNow(signal);
    firstSignal = signal;
    endAsked = true;
    std::signal(SIGALRM, endNow);
    alarm(static_cast<unsigned>(grace));
}

}  // namespace

void endOnSignals(unsigned graceSeconds) {
    grace = static_cast<std::sig_atomic_t>(graceSeconds);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, askToEnd);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

bool signalledToEnd() {
    return endAsked;
}

}  // namespace engine
