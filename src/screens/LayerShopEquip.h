// The equipment shop: the chosen hero's gear, bought a piece at a time. Only one is open at once.
#pragma once

#include "screens/ShopPanel.h"
#include "screens/widgets/HeroList.h"

namespace pelmora {

class LayerShopEquip : public ShopPanel {
public:
    static inline LayerShopEquip* s_instance = nullptr;
    static engine::Ref<LayerShopEquip> create() { return s_instance ? nullptr : engine::make<LayerShopEquip>(); }

    LayerShopEquip();
    ~LayerShopEquip() override;
    bool init() override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;

private:
    void onEnter() override;
    bool lists(const ShopItem_t& offer) const override { return offer.heroID == hero_; }
    void buy(const ShopItem_t& offer) override { buyAtOnce(offer, "inShopWqk"); }
    void refreshSelectBtn() { heroList_.select(hero_); }

    HeroList heroList_;
    int hero_ = 0;
};

}  // namespace pelmora
