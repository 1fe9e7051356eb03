// The popup that describes an item and tells where to get it. Selling, using and wearing are only announced here; the
// hero screen carries them out.
#pragma once

#include "config/tables/ItemConfig.h"
#include "db/storage/RowData.h"
#include "engine/ui/Slider.h"
#include "shell/UIBase.h"
#include "shell/widgets/ItemSources.h"

namespace pelmora {

namespace notice {
// These carry "ROWID-AMOUNT" as a std::string. The first carries nothing when the item only opens a panel.
inline constexpr std::string_view kUseItem = "LayerRole_WearParts";
inline constexpr std::string_view kSellItem = "LayerRole_WearPartsDel";
}  // namespace notice

class ItemIcon;

class ItemDescTip : public UIBase {
public:
    static engine::Ref<ItemDescTip> create(bool modal) { return engine::make<ItemDescTip>(modal); }
    explicit ItemDescTip(bool modal);
    bool init() override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;

    void setItemData(Row row);
    void setItemConfigID(int id);
    void setShowOperationBtn(bool show);
    void setShowCloseBtn(bool show);
    // Marks by how much this piece is better or worse than another.
    void setCompareItem(const Row& other);

    float frameWidth() const;

private:
    void refreshTip();
    void showProps();
    void showEquipment();
    void showOwnership();
    void amountChanged();
    void showAmount(int amount, int outOf);

    void confirmSale();
    void use();
    void openPanelOfItem();
    void announce(std::string_view what, int amount);

    bool isProps() const { return item_->type == kItemType::Props; }
    int count() const;
    int amount() const;
    engine::Slider& slider() const;

    Row row_;
    const ItemConfig_t* item_ = nullptr;
    ItemIcon* icon_ = nullptr;
    bool modal_;
    ItemSources sources_;
    bool busy_ = false;  // an operation has been announced; it only waits to close
};

}  // namespace pelmora
