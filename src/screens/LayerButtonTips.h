// The confirm dialog. It is opened with the id of its texts; the opener then says what confirming does.
#pragma once

#include "shell/UIBase.h"

namespace pelmora {

class LayerButtonTips : public UIBase {
public:
    static engine::Ref<LayerButtonTips> create() { return engine::make<LayerButtonTips>(); }
    // Opens the dialog above the panels.
    static void ask(int textsId, std::function<void()> onConfirm);

    LayerButtonTips();
    bool init() override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;
    void openLayer(int textsId) override;

    void setConfirmCallback(std::function<void()> onConfirm) { onConfirm_ = std::move(onConfirm); }

private:
    std::function<void()> onConfirm_;
};

}  // namespace pelmora
