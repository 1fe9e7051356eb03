// The bag grid: item icons, four to a row, in a scroll view with page buttons. Screens borrow the one that
// UIPackageManager keeps.
#pragma once

#include "engine/ui/ScrollView.h"
#include "shell/widgets/ItemIcon.h"

namespace pelmora {

class UIPackage : public engine::Node {
public:
    using ItemClick = std::function<void(ItemIcon& cell)>;
    // Hears of each listed piece that is better than the one worn, which may be null.
    using Compare = std::function<void(int slot, const Row& worn)>;

    static engine::Ref<UIPackage> create(int cells) { return engine::make<UIPackage>(cells); }
    explicit UIPackage(int cells) : cellCount(cells) {}
    bool init() override;

    // Makes sure that there are so many cells, and hides them all.
    void resize(int count, bool refresh = false);
    void setItems(const std::vector<Row>& rows, const Compare& compare = {});
    // Without one, a tap on a cell describes its item.
    void registerItemCallBack(ItemClick callback) { itemClick = std::move(callback); }

    // Among the cells in use; null when there is none.
    ItemIcon* getItemFirst() const;
    ItemIcon* getItem(int itemId) const;
    ItemIcon* getItem(const std::string& cellName) const;

    // Moves the selection frame to a cell, or takes it away for null.
    void select(ItemIcon* cell);

    // Start and stop showing the page buttons.
    void startTouch();
    void endTouch();

    ItemClick itemClick;
    int cellCount;
    ItemIcon* selectedCell = nullptr;
    int heroId = 0;  // whose equipment the cells are compared with

private:
    void fillCell(ItemIcon& cell, const Row& row, const Compare& compare);
    void callback_itemClick(ItemIcon& cell);
    void updatePkBtn();
    void turnPage(int rows);

    engine::ScrollView* view_ = nullptr;
    engine::Button* pageUp_ = nullptr;
    engine::Button* pageDown_ = nullptr;
    std::vector<ItemIcon*> cells_;
};

}  // namespace pelmora
