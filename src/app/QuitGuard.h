// Keeps the game from ending while the save refuses what was played: it tries again for a moment, then asks the
// player whether to try once more or to quit and lose it.
#pragma once

namespace pelmora {

class QuitGuard {
public:
    // How long the game tries before it asks, and how often, in steps.
    static constexpr int kTrySteps = 80;
    static constexpr int kStepsBetweenTries = 10;
    // While the question shows, the game still tries now and then, and ends by itself once all is saved.
    static constexpr int kStepsBetweenTriesWhileAsking = 40;

    // Asked when the window is closed or a signal asks for the end: true when all that was played is saved.
    bool mayEnd();
    // The end can be held no longer, as when no one answers after a signal: a last try, and then as quitting anyway.
    void mustEnd();
    // Every step: nothing, unless the end is held.
    void afterStep();

private:
    enum class State { Playing, Trying, Asking };

    void ask();
    void tryAgain();
    void quitAnyway();
    // Ends well, once all is saved.
    bool endIfSaved();

    State state_ = State::Playing;
    int steps_ = 0;
    bool pausedBattle_ = false;  // the question paused the battle, and the answer lets it go on
};

}  // namespace pelmora
