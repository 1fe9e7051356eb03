// What a host needs of the game that it runs. Every call is made on the game thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

// Why something cannot go on, as one line for the player; nothing when all is well.
using Failure = std::optional<std::string>;

// The host numbers the mouse and real fingers below this. The rest are the game's, for keys that act as fingers.
inline constexpr int kFirstSpareFinger = 1000;

class Application {
public:
    // Runs after the stage has been emptied, while files and settings are still there.
    virtual ~Application() = default;

    // Sets the design resolution for a frame of that many pixels and runs the first scene.
    virtual Failure start(Size framePixels) = 0;

    // No step is taken between these two.
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;

    // Keys go by SDL's names for them: "Left", "Space", "A". Holding one does not repeat it.
    virtual void keyChanged(std::string_view key, bool down) = 0;

    // The window was closed, or a signal asked for the end. False holds the end off, for as long as the application
    // needs to finish or to ask the player; it then ends the run itself with `endRun`. Asked again while it holds.
    virtual bool mayEnd() { return true; }
    // The end was held off as long as it can be and comes after this step, for the application to say what is lost,
    // and to end the run badly if it is. Not called once the run has ended.
    virtual void mustEnd() {}
};

}  // namespace engine
