// The life of an application, alike under every host: its folders, its start, the background and its orderly end.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/Application.h"

namespace engine {

struct RuntimeOptions {
    std::string assetFolder;
    std::string saveFolder;
    std::string server;  // empty for none
    Size windowPixels{1136, 640};
};

class Runtime {
public:
    explicit Runtime(std::unique_ptr<Application> application);
    ~Runtime();

    // Changes nothing, so a host may ask before it opens a window.
    static Failure checkAssets(const std::string& folder);

    // Claims the save folder for this process alone, making it if need be, and starts the application.
    Failure start(const RuntimeOptions& options);

    Application& application() { return *application_; }
    bool isInBackground() const { return inBackground_; }
    void setInBackground(bool inBackground);

    // As closing the window does: the run ends unless the application holds it off, and is then shown again.
    // False while it holds.
    bool askToEnd();
    // The end that the application held off can wait no more: it is told, and the run ends.
    void endNow();
    // Whether `endRun` was called; the host then stops taking steps and closes.
    bool hasEnded() const;
    // Why the run ended badly, for the program to say and answer non-zero; nothing when it ended well.
    Failure endFailure() const;

private:
    Failure claimSaveFolder(const std::string& folder);

    std::unique_ptr<Application> application_;
    int lockedFolder_ = -1;
    bool inBackground_ = false;
};

// Ends the run after the step being taken. A failure makes the program's answer one of failure.
void endRun(Failure failure = {});

// Hands the pages that freed memory leaves back to the system once the next frame has been shown, when the graphics
// driver too has let go of what the last screen drew with. It takes a millisecond or two, which suits a screen
// switch and not every frame.
void returnSpareMemorySoon();
// A host says so each time it has shown a frame.
void frameShown();

}  // namespace engine
