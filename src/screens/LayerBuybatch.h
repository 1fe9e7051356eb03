// The popup in which several packs of one of the props shop's items are bought at once.
#pragma once

#include "config/values/ItemMap.h"
#include "shell/UIBase.h"
#include "shell/widgets/ItemSources.h"

namespace pelmora {

class LayerBuybatch : public UIBase {
public:
    static engine::Ref<LayerBuybatch> create() { return engine::make<LayerBuybatch>(); }

    LayerBuybatch();
    bool init() override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;
    void onTouchEnded(const engine::Touch& touch) override;

    void setItemConfigID(int itemId);
    void setNum(int packs);
    void addNum(int packs);

private:
    ItemMap totalPrice() const;
    void buy();
    void goToSource(const engine::Node& button);

    int itemId_ = 0;
    int packs_ = 0;
    int packSize_ = 1;
    ItemMap packPrice_;
    ItemSources sources_;
};

}  // namespace pelmora
