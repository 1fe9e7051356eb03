// The end of the tutorial: keep the trial equipment, or give it back. After a countdown it is given back.
#pragma once

#include "shell/UIBase.h"

namespace pelmora {

class TiroBattleScene;
struct ItemConfig_t;

// It is a child of the battle, and so never outlives it.
class PanelBuy : public UIBase {
public:
    static engine::Ref<PanelBuy> create(TiroBattleScene& battle) { return engine::make<PanelBuy>(battle); }

    explicit PanelBuy(TiroBattleScene& battle);
    bool init() override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;

private:
    void countDown();
    void keep();

    TiroBattleScene& battle_;
    int countdown_ = 10;
};

// Shows a trial piece in a cell.
void addTrialIcon(engine::Node& cell, const ItemConfig_t& item);

}  // namespace pelmora
