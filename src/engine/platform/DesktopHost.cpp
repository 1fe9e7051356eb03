#include "engine/platform/DesktopHost.h"

#include <SDL.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Pointers.h"
#include "engine/platform/Signals.h"
#include "engine/platform/Window.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kStep = std::chrono::round<std::chrono::microseconds>(std::chrono::duration<float>(kStepSeconds));
// A machine that is further behind than this plays slowly instead of showing next to nothing.
constexpr int kMostStepsPerFrame = 4;
// A signal does not end a wait for events, so the background looks up now and then.
constexpr int kBackgroundWaitMillis = 250;

// Enough for a game that has seen a signal to shut down and write the last of the save. Past it, the process ends at
// once by that signal.
constexpr unsigned kGraceSeconds = 10;
// How long a game that answers may hold off the end that a signal asks for, to try the save again or to ask the
// player, who may not be there; it then ends as quitting anyway does, with a word on what is lost, well within the
// grace.
constexpr auto kSignalHold = std::chrono::seconds(7);

class DesktopHost {
public:
    explicit DesktopHost(std::unique_ptr<Application> application) : runtime_(std::move(application)) {}

    Failure start(const DesktopOptions& options) {
        // In this order, nothing is written to disk unless the game can run.
        if (auto failure = Runtime::checkAssets(options.assetFolder)) return failure;
        const auto mode = options.fullscreen ? Window::Mode::Fullscreen : Window::Mode::Resizable;
        if (auto failure = window_.open(options.title, options.windowPixels, mode)) return failure;
        audio::openDevice();

        RuntimeOptions actual = options;
        actual.windowPixels = window_.pixelSize();
        if (auto failure = runtime_.start(actual)) return failure;
        window_.show();
        logInfo("running in a window of %.0f x %.0f pixels", actual.windowPixels.width, actual.windowPixels.height);
        return {};
    }

    // Why the run ended badly, if it did.
    Failure run() {
        nextStep_ = Clock::now();
        while (!runtime_.hasEnded()) {
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
            if (signalledToEnd()) endOnSignal();
            if (runtime_.hasEnded()) break;
            if (runtime_.isInBackground()) {
                SDL_WaitEventTimeout(nullptr, kBackgroundWaitMillis);
                nextStep_ = Clock::now();
                continue;
            }
            catchUp();
            draw();
            std::this_thread::sleep_until(nextStep_);
        }
        return runtime_.endFailure();
    }

private:
    // The game may hold the end off to ask the player something, who then has to see it.
    void askToEnd() {
        if (!runtime_.askToEnd()) window_.raise();
    }

    void endOnSignal() {
        const auto now = Clock::now();
        if (!signalledAt_) {
            signalledAt_ = now;
            askToEnd();
        } else if (now - *signalledAt_ >= kSignalHold) {
            runtime_.endNow();
        }
    }

    void catchUp() {
        const auto now = Clock::now();
        for (int steps = 0; steps < kMostStepsPerFrame && nextStep_ <= now && !runtime_.hasEnded(); ++steps) {
            stage().step();
            nextStep_ += kStep;
        }
        nextStep_ = std::max(nextStep_, now);
    }

    void draw() {
        Renderer& renderer = window_.renderer();
        renderer.beginFrame(window_.pixelSize(), windowSize());
        stage().draw(renderer);
        renderer.endFrame();
        window_.present();
        frameShown();
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                return askToEnd();
            case SDL_WINDOWEVENT:
                return handleWindowChange(event.window.event);
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (event.key.repeat) return;
                return runtime_.application().keyChanged(SDL_GetKeyName(event.key.keysym.sym),
                                                         event.type == SDL_KEYDOWN);
            default:
                if (!runtime_.isInBackground()) pointers_.handle(event);
        }
    }

    void handleWindowChange(int change) {
        switch (change) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                return runtime_.setInBackground(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                return runtime_.setInBackground(false);
        }
    }

    Window window_;  // outlives the runtime, whose textures it holds
    Runtime runtime_;
    Pointers pointers_{window_};
    Clock::time_point nextStep_;
    std::optional<Clock::time_point> signalledAt_;
};

}  // namespace

Failure runOnDesktop(const DesktopOptions& options, std::unique_ptr<Application> application) {
    endOnSignals(kGraceSeconds);
    Failure failure;
    {
        DesktopHost host(std::move(application));
        failure = host.start(options);
        if (!failure) failure = host.run();
    }
    audio::closeDevice();
    SDL_Quit();
    return failure;
}

}  // namespace engine
