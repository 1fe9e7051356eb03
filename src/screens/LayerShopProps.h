// The props shop. It is opened with a category's position; opening it again only changes the tab.
#pragma once

#include "screens/ShopPanel.h"

namespace pelmora {

class LayerShopProps : public ShopPanel {
public:
    static inline LayerShopProps* s_instance = nullptr;
    static engine::Ref<LayerShopProps> create() {
        return s_instance ? engine::refTo(s_instance) : engine::make<LayerShopProps>();
    }

    LayerShopProps();
    ~LayerShopProps() override;
    bool init() override;
    void openLayer(int position) override;
    void setTable(const ShopItemConfig_t& category) override;

private:
    void buy(const ShopItem_t& offer) override;
    void refresh() override;
};

}  // namespace pelmora
