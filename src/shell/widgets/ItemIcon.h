// One item in its quality frame: either an item by id with any label, or a bag row with its live count or strengthen
// level. A tap describes it.
#pragma once

#include "config/tables/ItemConfig.h"
#include "db/storage/RowData.h"
#include "engine/scene/Sprite.h"
#include "shell/UIBase.h"

namespace pelmora {

class ItemIcon : public SelfHandlingButton {
public:
    static constexpr float kSmallScale = 0.875f;  // in slots, popups and flight

    static engine::Ref<ItemIcon> create() { return engine::make<ItemIcon>(); }
    bool init() override;

    void setItemConfigID(int id, std::string label = {});
    void setItemData(Row row);
    void refreshIcon();

    // Either may be null.
    const Row& row() const { return row_; }
    const ItemConfig_t* item() const { return item_; }
    int itemId() const { return item_ ? item_->ID : 0; }

    void setSelected(bool selected) { selectionMark_->setVisible(selected); }
    bool isSelected() const { return selectionMark_->visible(); }
    // The bobbing arrow that says better or worse.
    void setShowDir(bool show, bool up = true);
    // The flash of strengthening ("strengthen", which does not call `done`) or of anything else.
    void setEffectQh(const std::string& name, std::function<void()> done = {});

    std::function<void(ItemIcon&)> clickAction;  // replaces the popup
    bool clickable = true;
    bool showOperationButtons = true;  // in the popup
    bool qualityLight = true;          // around the best quality

private:
    void buttonClick();
    void openPopup() const;
    void refreshLight();
    void refreshLabel();
    bool isEquipment() const { return item_ && item_->type == kItemType::Equipment; }
    bool showsRow(int rowId) const { return visible() && row_ && row_->id() == rowId; }

    void DBItemItemCountRefresh(int itemId);
    void DBItemItemChangeQuality(int rowId);
    void DBItemItemChangeStrengthen(int rowId);

    Row row_;
    const ItemConfig_t* item_ = nullptr;
    std::string labelString_;
    engine::Text* label_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    engine::Sprite* qualityFrame_ = nullptr;
    engine::Sprite* selectionMark_ = nullptr;
    engine::Sprite* arrow_ = nullptr;
};

}  // namespace pelmora
