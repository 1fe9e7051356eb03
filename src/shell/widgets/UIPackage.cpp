/*
 * Fills a scrolling grid with item rows and tracks which cell is selected. The cells form a pool
 * that grows and never shrinks: resize() hides them all, and setItems() then shows, places and
 * fills as many as there are rows. A tap goes through the cell's action to the selection and then
 * to the borrower's callback. While rows are listed, a timer keeps the page buttons in step with
 * the scroll offset.
 */
#include "shell/widgets/UIPackage.h"

#include <algorithm>
#include <cmath>

#include "shell/widgets/ItemFacts.h"

namespace pelmora {
using namespace engine;

namespace {

enum Tag { kView = 1, kPageUp = 2, kPageDown = 3 };
constexpr int kColumns = 4;
constexpr int kLeastRows = 4;
constexpr float kCell = 90;
constexpr const char* kPageTimer = "UIPackage::updatePkBtn";

}  // namespace

bool UIPackage::init() {
    auto& layout = add<Layout>("UINode/Community/nodechild/NodePackage.csb");
    view_ = &layout.need<ScrollView>(kView);
    view_->setScrollBarOpacity(0);
    pageUp_ = &layout.need<Button>(kPageUp);
    pageDown_ = &layout.need<Button>(kPageDown);
    pageUp_->onClick([this](Widget&) { turnPage(-1); });
    pageDown_->onClick([this](Widget&) { turnPage(1); });
    resize(cellCount);
    endTouch();
    return true;
}

void UIPackage::resize(int count, bool refresh) {
    cellCount = count;
    while (std::ssize(cells_) < count) {
        cells_.push_back(&view_->content().add<ItemIcon>());
        if (refresh) cells_.back()->refreshIcon();
    }
    // Surplus cells stay in the pool hidden, so the lookups below must test visible(): after 20
    // rows and then 5, fifteen cells still hold old items.
    for (ItemIcon* cell : cells_) cell->setVisible(false);
    if (count == 0) select(nullptr);
}

void UIPackage::setItems(const std::vector<Row>& rows, const Compare& compare) {
    resize(static_cast<int>(rows.size()));
    // Rounds up to whole lines and keeps at least four: 18 rows give (18 + 3) / 4 = 5 lines, while
    // 5 rows give 2, raised to 4.
    const int lines = std::max(kLeastRows, (cellCount + kColumns - 1) / kColumns);
    view_->setContentSize({kColumns * kCell, static_cast<float>(lines) * kCell});
    for (int i = 0; i < cellCount; ++i) {
        cells_[i]->setName("ItemIcon_" + std::to_string(i + 1));
        cells_[i]->setPosition((Vec2(i % kColumns, lines - 1 - i / kColumns) + 0.5f) * kCell);
        fillCell(*cells_[i], rows[i], compare);
    }
    rows.empty() ? endTouch() : startTouch();
}

void UIPackage::fillCell(ItemIcon& cell, const Row& row, const Compare& compare) {
    cell.setVisible(true);
    cell.setItemData(row);
    cell.setSelected(false);
    cell.clickAction = nullptr;
    // The action is set only if a callback is registered at this moment, so a borrower registers
    // its callback before it calls setItems().
    if (itemClick) cell.clickAction = [this](ItemIcon& tapped) { callback_itemClick(tapped); };

    const bool compared = compare && cell.item() && cell.item()->type == kItemType::Equipment;
    const Row worn = compared ? wornInSlot(heroId, cell.item()->partsType) : nullptr;
    // An empty slot makes any piece better; otherwise the ability must be strictly higher, so an
    // equal piece gets no mark.
    const bool better = compared && (!worn || abilityOf(worn) < abilityOf(row));
    cell.setShowDir(better);
    if (better) compare(cell.item()->partsType, worn);
}

void UIPackage::select(ItemIcon* cell) {
    if (selectedCell) selectedCell->setSelected(false);
    selectedCell = cell;
    if (cell) cell->setSelected(true);
}

void UIPackage::callback_itemClick(ItemIcon& cell) {
    select(&cell);
    // Calls a copy, because the callback may replace itemClick while it runs, for instance by
    // handing the grid to another screen.
    if (const auto click = itemClick) click(cell);
}

ItemIcon* UIPackage::getItemFirst() const {
    return !cells_.empty() && cells_.front()->visible() ? cells_.front() : nullptr;
}

ItemIcon* UIPackage::getItem(int itemId) const {
    const auto showsIt = [itemId](const ItemIcon* cell) { return cell->visible() && cell->itemId() == itemId; };
    const auto found = std::ranges::find_if(cells_, showsIt);
    return found == cells_.end() ? nullptr : *found;
}

ItemIcon* UIPackage::getItem(const std::string& cellName) const {
    auto* cell = view_->content().child<ItemIcon>(cellName);
    return cell && cell->visible() ? cell : nullptr;
}

void UIPackage::startTouch() {
    // The guard keeps a second list from adding a second timer, and the direct call spares the
    // buttons the first 0.3 s wait.
    if (!hasTimer(kPageTimer)) every(kPageTimer, 0.3f, [this](float) { updatePkBtn(); });
    updatePkBtn();
}

void UIPackage::endTouch() {
    stopTimer(kPageTimer);
    pageUp_->setVisible(false);
    pageDown_->setVisible(false);
}

void UIPackage::updatePkBtn() {
    pageUp_->setVisible(view_->offset() > 0);
    pageDown_->setVisible(view_->offset() < view_->maxOffset());
}

void UIPackage::turnPage(int rows) {
    const float line = view_->content().position().y / kCell + static_cast<float>(rows);
    // Stops on a whole line. With the content at y -225, or -2.5 lines, up gives trunc(-3.5) = -3
    // and down gives floor(-1.5) = -2, so each moves half a line to the nearest edge; from an
    // exact -2 each moves a full line.
    view_->scrollToOffset(view_->maxOffset() + (rows < 0 ? std::trunc(line) : std::floor(line)) * kCell, 0.2f);
}

}  // namespace pelmora
