/*
 * Owns the running game and moves it only by explicit steps, with a seeded random source and a
 * clock that advances by a fixed amount per step. The constructor installs the clock and log
 * hooks, starts the host and waits for the tables. Once the game ends, the host is dropped, and a
 * null `host_` is what the other methods take as the end. Log lines above Info gather until
 * `checkLog` turns them into a failure.
 */
#include "drive/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include "app/GameApplication.h"
#include "db/LocalDBManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"

namespace drive {
using namespace engine;

Driver::Driver(const DriverOptions& options)
    : host_(std::make_unique<OffscreenHost>(std::make_unique<pelmora::GameApplication>())),
      random_(options.seed),
      clockMillis_(options.clockMillis),
      allowed_(options.allowed) {
    seedRandom(options.seed);
    // Both hooks hold `this`, so they must be gone before the driver is; `detach` sees to that.
    setWallClock([this] { return clockMillis(); });
    setLogSink([this, verbose = options.verbose](LogLevel level, std::string_view line) {
        if (verbose) fmt::print(stderr, "{}\n", line);
        if (level == LogLevel::Info) return;
        // Lines can come from other threads while the script's thread checks the log.
        const std::lock_guard lock(problemsMutex_);
        if (std::ranges::find(problems_, line) == problems_.end()) problems_.emplace_back(line);
    });
    if (const Failure failure = host_->start(options)) {
        // The destructor does not run when a constructor throws, so the hooks have to be taken off
        // before `check` does.
        detach();
        check(failure);
    }
    // The tables load on a thread, in real time. Steps taken meanwhile would differ from run to run, and on a busy
    // machine would use up a command's patience.
    while (!pelmora::LocalDBManager::sharedInstance()->isLoaded()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

Driver::~Driver() {
    detach();
}

void Driver::detach() {
    // The host goes first, so that what the game logs or asks of the clock while closing still
    // reaches this driver.
    closeHost();
    setLogSink({});
    setWallClock({});
}

bool Driver::askToEnd() {
    if (host_ && host_->runtime().askToEnd()) closeEnded();
    return hasEnded();
}

bool Driver::hasEnded() const {
    return !host_;
}

void Driver::closeEnded() {
    // The reason has to be read before the runtime goes away with its host.
    endFailure_ = host_->runtime().endFailure();
    closeHost();
}

Failure Driver::waitForEnd() {
    if (!stepUntil([this] { return hasEnded(); })) throw Error("the game has not ended");
    endSeen_ = true;
    return endFailure_;
}

void Driver::shutDown() {
    // Each part is tried only if the one before did not find the game ended: it may be over
    // already, end when asked, or need more steps.
    if (!hasEnded() && !askToEnd() && !stepUntil([this] { return hasEnded(); })) {
        throw Error("the game would not end: it holds the end off");
    }
    if (endFailure_ && !endSeen_) throw Error("the game ended badly: {}", *endFailure_);
}

void Driver::step(int frames) {
    for (int frame = 0; frame < frames && !hasEnded(); ++frame) {
        clockMillis_ += std::lround(kStepSeconds * 1000);
        ++framesStepped_;
        host_->step();
        // As a host does, it closes at once.
        if (host_->runtime().hasEnded()) closeEnded();
    }
}

bool Driver::stepUntil(const std::function<bool()>& happened, int frames) {
    // The condition is tested before the first step and after the last: with 2 frames there are up
    // to 2 steps and 3 tests. It also comes before the check for an ended game, so waiting for the
    // end itself succeeds.
    for (; !happened(); step()) {
        if (hasEnded()) throw Error("the game has ended");
        if (frames-- <= 0) return false;
    }
    return true;
}

void Driver::checkLog() {
    const std::lock_guard lock(problemsMutex_);
    // Taking the list empties it, so a problem is reported by one check only. Allowed texts are
    // applied here, not when logging, so one that is added after the line was logged still counts.
    auto problems = std::exchange(problems_, {});
    std::erase_if(problems, [this](const std::string& line) {
        return std::ranges::any_of(allowed_, [&](const auto& text) { return line.find(text) != std::string::npos; });
    });
    if (!problems.empty()) throw Error("the log says:\n    {}", fmt::join(problems, "\n    "));
}

void check(const Failure& failure) {
    if (failure) throw Error("{}", *failure);
}

}  // namespace drive
