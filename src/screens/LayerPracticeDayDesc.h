// A popup with a title and a text that scrolls, for rules and descriptions. Any touch closes it.
#pragma once

#include "shell/UIBase.h"

namespace pelmora {

class LayerPracticeDayDesc : public UIBase {
public:
    static engine::Ref<LayerPracticeDayDesc> create() { return engine::make<LayerPracticeDayDesc>(); }
    // Opens one above the panels.
    static LayerPracticeDayDesc& show(const std::string& text);

    LayerPracticeDayDesc();
    bool init() override;
    void onTouchEnded(const engine::Touch& touch) override;

    void setTitle(const std::string& title);
    void setDesc(const std::string& text);

private:
    void fitTo(float textHeight);
};

}  // namespace pelmora
