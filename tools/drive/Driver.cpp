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
    setWallClock([this] { return clockMillis(); });
    setLogSink([this, verbose = options.verbose](LogLevel level, std::string_view line) {
        if (verbose) fmt::print(stderr, "{}\n", line);
        if (level == LogLevel::Info) return;
        const std::lock_guard lock(problemsMutex_);
        if (std::ranges::find(problems_, line) == problems_.end()) problems_.emplace_back(line);
    });
    if (const Failure failure = host_->start(options)) {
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
    shutDown();
    setLogSink({});
    setWallClock({});
}

void Driver::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        clockMillis_ += std::lround(kStepSeconds * 1000);
        ++framesStepped_;
        host_->step();
    }
}

bool Driver::stepUntil(const std::function<bool()>& happened, int frames) {
    for (; !happened(); step()) {
        if (frames-- <= 0) return false;
    }
    return true;
}

void Driver::checkLog() {
    const std::lock_guard lock(problemsMutex_);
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
