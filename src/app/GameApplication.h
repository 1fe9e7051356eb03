// The game as a host sees it. The window, the driver and the benchmark all run this one object.
#pragma once

#include "app/KeyFingers.h"
#include "app/QuitGuard.h"
#include "engine/platform/Application.h"

namespace pelmora {

class GameApplication : public engine::Application {
public:
    ~GameApplication() override;

    engine::Failure start(engine::Size framePixels) override;
    void enterBackground() override;
    void enterForeground() override;
    void keyChanged(std::string_view key, bool down) override;
    bool mayEnd() override;
    void mustEnd() override;

private:
    KeyFingers keys_;
    QuitGuard quitGuard_;
};

}  // namespace pelmora
