// Runs an application in a window that stands in for the phone.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/Runtime.h"

namespace engine {

struct DesktopOptions : RuntimeOptions {
    std::string title;
    bool fullscreen = false;
};

// Returns when the window is closed or a signal asks for the end and the application lets it end, with the reason
// why the run ended badly if it did; or at once with the reason why it cannot start.
Failure runOnDesktop(const DesktopOptions& options, std::unique_ptr<Application> application);

}  // namespace engine
