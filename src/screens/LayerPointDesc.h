// A stage's details: its boss, star conditions, drops and suggested heroes, and the button that starts it.
#pragma once

#include "shell/UIBase.h"

namespace pelmora {

class PersonStandyNode;
struct CopyCheckPoint_t;

class LayerPointDesc : public UIBase {
public:
    static engine::Ref<LayerPointDesc> create() { return engine::make<LayerPointDesc>(); }

    LayerPointDesc();
    bool init() override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;
    // Chapter x 100 + stage x 10 + difficulty.
    void openLayer(int param) override;

private:
    void setText(std::string_view name, std::string text);
    void showConditions();
    void roleLockRefresh();

    const CopyCheckPoint_t* stage_ = nullptr;
    PersonStandyNode* boss_ = nullptr;
};

}  // namespace pelmora
