// The title screen. It starts the music and the online services, and offers to start once the save has loaded.
#pragma once

#include <rapidjson/fwd.h>

#include "shell/UIBase.h"

namespace pelmora {

class LoadScene : public UIBase {
public:
    static engine::Ref<LoadScene> create() { return engine::make<LoadScene>(); }
    LoadScene();
    bool init() override;
    void update(float dt) override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;

private:
    static void callVersion();
    static void version_callback(const rapidjson::Value& data);
};

}  // namespace pelmora
