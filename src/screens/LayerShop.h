// The hero shop: every hero, to buy or try while it is not owned, and to deploy or withdraw once it is.
#pragma once

#include <map>

#include "shell/UIBase.h"

namespace pelmora {

struct MonsterConfig_t;

class LayerShop : public UIBase {
public:
    static engine::Ref<LayerShop> create() { return engine::make<LayerShop>(); }

    LayerShop();
    ~LayerShop() override;
    bool init() override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;

private:
    void refresh();
    void buy(int heroId);
    void deploy(int heroId);
    void withdraw(int heroId);

    std::map<int, engine::Node*> entries_;  // by hero id
};

}  // namespace pelmora
