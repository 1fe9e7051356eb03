// The gift pack list: a tab for each listed bag not yet taken, and the chosen bag's picture.
#pragma once

#include "engine/ui/ListView.h"
#include "screens/widgets/ScrollArrows.h"
#include "shell/UIBase.h"

namespace pelmora {

struct Giftbag_t;

class LayerLiBao : public UIBase {
public:
    static engine::Ref<LayerLiBao> create() { return engine::make<LayerLiBao>(); }

    LayerLiBao();
    ~LayerLiBao() override;
    bool init() override;
    void update(float) override { arrows_.update(); }
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;

private:
    void refresh();
    void addTab(const Giftbag_t& bag);
    // Null shows that nothing is left.
    void setTable(const Giftbag_t* bag);
    void buy(const Giftbag_t& bag);

    engine::ListView* menu_ = nullptr;
    engine::Node* page_ = nullptr;
    ScrollArrows arrows_;
    const Giftbag_t* shown_ = nullptr;
};

}  // namespace pelmora
