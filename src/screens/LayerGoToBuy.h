// The guide that comes up when an item is short. It is opened with the item's id and leads to where that is found.
#pragma once

#include "shell/UIBase.h"

namespace pelmora {

class LayerGoToBuy : public UIBase {
public:
    static engine::Ref<LayerGoToBuy> create() { return engine::make<LayerGoToBuy>(); }

    LayerGoToBuy();
    bool init() override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;
    void openLayer(int itemId) override;

private:
    int itemId_ = 0;
};

}  // namespace pelmora
