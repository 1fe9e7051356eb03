// The game under a script's control: its steps, its clock and what it logs.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "drive/Command.h"
#include "engine/platform/OffscreenHost.h"

namespace drive {

// How many frames a command waits for something before it fails.
inline constexpr int kPatience = 2000;

struct DriverOptions : engine::RuntimeOptions {
    std::uint32_t seed = 1;
    std::int64_t clockMillis = 1'740'996'000'000;  // Monday 3 March 2025, 10:00 UTC
    std::vector<std::string> allowed;
    bool verbose = false;
};

class Driver {
public:
    // Starts the game, or fails.
    explicit Driver(const DriverOptions& options);
    ~Driver();

    engine::OffscreenHost& host() {
        if (!host_) throw Error("the game has ended");
        return *host_;
    }
    // The script's own source, which leaves the game's draws alone.
    std::mt19937& random() { return random_; }

    // Once the game has ended, steps are no more taken, and waiting for anything else fails.
    void step(int frames = 1);
    std::int64_t framesStepped() const { return framesStepped_; }
    // False when it has not happened within that many frames.
    bool stepUntil(const std::function<bool()>& happened, int frames = kPatience);

    // The wall clock, which moves on with every step.
    std::int64_t clockMillis() const { return clockMillis_; }
    void setClockMillis(std::int64_t millis) { clockMillis_ = millis; }

    // Errors and missing resources fail the script, except those whose line holds an allowed text.
    void allow(std::string text) { allowed_.push_back(std::move(text)); }
    const std::vector<std::string>& allowed() const { return allowed_; }
    // Fails on what has been logged since the last check.
    void checkLog();

    // Asks the game to end, as closing its window or a signal does. False while the game holds the end off.
    bool askToEnd();
    bool hasEnded() const;
    // Steps until the game has ended, and gives why it ended badly, if it did; fails when it goes on.
    engine::Failure waitForEnd();
    // Ends the game as closing its window would, and fails when it would not end by itself, or ended badly unseen.
    void shutDown();
    void askForRestart() { restartAsked_ = true; }
    bool isRestartAsked() const { return restartAsked_; }

private:
    void detach();
    void closeHost() { host_.reset(); }
    void closeEnded();

    std::unique_ptr<engine::OffscreenHost> host_;
    std::mt19937 random_;
    std::atomic<std::int64_t> clockMillis_;
    std::vector<std::string> allowed_;
    std::mutex problemsMutex_;
    std::vector<std::string> problems_;
    std::int64_t framesStepped_ = 0;
    bool restartAsked_ = false;
    engine::Failure endFailure_;
    bool endSeen_ = false;  // the script has looked at how the game ended
};

// Fails when there is a failure.
void check(const engine::Failure& failure);

}  // namespace drive
