// The sound settings: two volume sliders that act at once and are stored when the panel closes.
#pragma once

#include "engine/ui/Slider.h"
#include "shell/UIBase.h"

namespace pelmora {

class LayerSoundSet : public UIBase {
public:
    static engine::Ref<LayerSoundSet> create() { return engine::make<LayerSoundSet>(); }

    LayerSoundSet();
    bool init() override;
    void closeBtnClick() override;

private:
    engine::Slider& setUpSlider(int rowTag, const char* settingKey);
    static void slider(engine::Slider& sender);

    engine::Slider* music_ = nullptr;
    engine::Slider* effects_ = nullptr;
};

}  // namespace pelmora
