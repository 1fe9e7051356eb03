// The hero screen: what each hero wears, and the bag from which things are worn, used, opened and sold.
#pragma once

#include "config/tables/ItemConfig.h"
#include "screens/HeroPanel.h"

namespace pelmora {

class LayerRole : public HeroPanel {
public:
    static inline LayerRole* s_instance = nullptr;

    static engine::Ref<LayerRole> create() { return engine::make<LayerRole>(); }
    // Whether some hero's bag holds a piece better than what that hero wears.
    static bool checkRedDot();

    LayerRole();
    ~LayerRole() override;
    bool init() override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;
    void openLayer(int param) override;

private:
    void heroChanged() override;
    void refillGrid() override { refreshItems(); }
    void refreshSelectBtn();
    void refreshRoleParts();
    void refreshItems();
    void refreshExp();

    // The item popup's two requests, each a text "rowId-count".
    void wearParts(const std::string& request);
    void wearPartsDel(const std::string& request);
    void wearOrTakeOff(const Row& piece, const ItemConfig_t& item);
    void openChest(const Row& chest, const ItemConfig_t& item);
    void _useItem(const Row& row, int count, const ItemConfig_t& item);
    void giveWayTo(int panelId);

    void openBulkSell();
    void _callbackSell(const std::vector<Row>& rows);

    kItemType bagTab_ = kItemType::Equipment;
};

}  // namespace pelmora
