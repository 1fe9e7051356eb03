/*
 * Lists the bag rows that can be sold, keeps a running total of the ticked ones and hands them to
 * a callback that does the selling. The check marks themselves hold the state: tickedRows reads
 * them from the cells, and fillCell sets them from the filter marks. Row i of `rows_` is shown by
 * cell i of `cells_`, and setItems keeps the two in step. A change of list, tick or callback ends
 * in showTotal, which also decides whether the sell button works.
 */
#include "screens/LayerSell.h"

#include <fmt/format.h>

#include "config/ShellLink.h"
#include "config/tables/ItemConfig.h"
#include "config/tables/LanguageConfig.h"
#include "config/values/Arithmetic.h"
#include "db/records/DBItem.h"
#include "db/records/DBRole.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/widgets/ItemIcon.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kFiltersTag = 3;
// The filter for quality q has tag 101 + q.
constexpr int kFirstFilterTag = 101;
constexpr int kListTag = 4;
constexpr int kTotalTag = 6;
constexpr int kSellTag = 7;

// A filter, and a cell's toggle, each hold a button with a check mark.
constexpr int kCheckButtonTag = 1;
constexpr int kCheckMarkTag = 2;

constexpr int kCellIconHolderTag = 1;
constexpr int kCellIconTag = 2;
constexpr int kCellToggleTag = 2;
constexpr int kCellNameTag = 3;
constexpr float kCellIconScale = 0.9f;

constexpr Size kCell{130, 110};
constexpr int kColumns = 6;
constexpr int kFewestLines = 2;

Node& checkMarkIn(Node& holder) {
    return holder.need(kCheckButtonTag).need(kCheckMarkTag);
}

int priceOf(const Row& row) {
    const ItemConfig_t* item = DBItem::configOf(row);
    // A row can be deleted while the popup still holds it, and is then worth nothing.
    if (!item || row->isDeleted()) return 0;
    // The price is for the whole stack: 3 at 50 gold come to 150.
    return cappedProduct(item->sellGold.getInt(), DBItem::sharedInstance()->getItemCountByData(row));
}

// A piece that fits anyone shows in every hero's bag, also while another hero wears it; that one is not for sale here.
bool isOffered(const Row& row) {
    // The price is tested first because a price above 0 proves that the row has a config, which
    // the second test dereferences.
    return priceOf(row) > 0 && !DBRole::sharedInstance()->isWornByAnyone(DBItem::configOf(row)->partsType, row->id());
}

int priceOf(const std::vector<Row>& rows) {
    int total = 0;
    for (const Row& row : rows) total = cappedSum(total, priceOf(row));
    return total;
}

}  // namespace

void LayerSell::announceSale(int gold) {
    shellLink().showRichTip(
        {{word("tips_itemBag_gt"), kWhite}, {fmt::format("{} *{}", word("item_name_0001"), gold), kWhite}}, nullptr);
}

LayerSell::LayerSell() : UIBase(PanelId::Sell, "UINode/Community/LayerSell.csb") {}

bool LayerSell::init() {
    if (!UIBase::init()) return false;
    setBlackBG(true);
    // Filled before setItems, which goes through these marks; the index in the vector is the
    // quality.
    for (int quality = 0; quality < std::ssize(g_qualityColor); ++quality) {
        filterMarks_.push_back(&checkMarkIn(root().need(kFiltersTag).need(kFirstFilterTag + quality)));
    }
    setItems({}, true);
    return true;
}

void LayerSell::setItems(std::vector<Row> rows, bool fresh) {
    if (fresh) {
        for (Node* mark : filterMarks_) mark->setVisible(false);
    }
    rows_ = std::move(rows);
    // Rows without a config go here too, so fillCell can dereference the config without a test.
    std::erase_if(rows_, [](const Row& row) { return !isOffered(row); });

    const int count = static_cast<int>(rows_.size());
    // Rounds up to whole lines: 13 rows need (13 + 5) / 6 = 3. An empty list still gets two.
    const int lines = std::max(kFewestLines, (count + kColumns - 1) / kColumns);
    ScrollView& list = root().need<ScrollView>(kListTag);
    list.setScrollBarOpacity(0);
    list.setContentSize({kColumns * kCell.width, lines * kCell.height});
    const float top = list.content().size().height;
    // Hides every cell, and fillCell shows those in use again. A shorter list thus leaves its
    // spare cells hidden but ready for later.
    for (Node* cell : cells_) cell->setVisible(false);
    for (int i = 0; i < count; ++i) {
        const int line = i / kColumns;
        Node& cell = cellAt(i);
        cell.setPosition({(i % kColumns + 0.5f) * kCell.width, top - (line + 0.5f) * kCell.height});
        fillCell(cell, rows_[i]);
    }
    root().need("emptyBag").setVisible(rows_.empty());
    // Comes last because the total is read from the ticks that fillCell has just set.
    showTotal();
}

Node& LayerSell::cellAt(std::size_t index) {
    // Cells are built once and then reused. Indexes have to be asked for in rising order, since a
    // new cell goes to the end of `cells_`.
    if (index < cells_.size()) return *cells_[index];
    Node& cell = root().need<ScrollView>(kListTag).content().add<Layout>("UINode/Community/nodechild/NodeIconBox.csb");
    cell.setTag(static_cast<int>(index));
    addAllTouchEvent(cell);
    enableOutlineChildrens(cell);

    Node& holder = cell.need(kCellIconHolderTag);
    ItemIcon& icon = holder.add<ItemIcon>();
    icon.setTag(kCellIconTag);
    icon.setScale(kCellIconScale);
    icon.setPosition(holder.size().centre());
    cells_.push_back(&cell);
    return cell;
}

void LayerSell::fillCell(Node& cell, const Row& row) {
    const ItemConfig_t& item = *DBItem::configOf(row);
    const auto quality = static_cast<std::size_t>(item.quality);
    cell.setVisible(true);
    cell.need(kCellIconHolderTag).need<ItemIcon>(kCellIconTag).setItemData(row);
    cell.need<Text>(kCellNameTag).setText(word(item.name));
    checkMarkIn(cell.need(kCellToggleTag))
        .setVisible(quality < filterMarks_.size() && filterMarks_[quality]->visible());
}

std::vector<Row> LayerSell::tickedRows() const {
    std::vector<Row> ticked;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (checkMarkIn(cells_[i]->need(kCellToggleTag)).visible()) ticked.push_back(rows_[i]);
    }
    return ticked;
}

// A sale of nothing does nothing, so its button is greyed.
void LayerSell::showTotal() {
    const int total = priceOf(tickedRows());
    root().need<Text>(kTotalTag).setText(std::to_string(total));
    root().need<Button>(kSellTag).setEnabled(total > 0 && sell_);
}

void LayerSell::setSellCallback(SellCallback sell) {
    sell_ = std::move(sell);
    // The button also depends on there being a callback, so its state is worked out again.
    showTotal();
}

void LayerSell::buttonClick(Button& sender, TouchEvent) {
    if (sender.tag() == kSellTag) return sellTicked();
    if (sender.tag() != kCheckButtonTag) return;
    Node& mark = sender.need(kCheckMarkTag);
    mark.setVisible(!mark.visible());
    // The holder's tag tells a cell's toggle from a filter, whose holders are numbered from 101.
    if (sender.parent()->tag() == kCellToggleTag) {
        showTotal();
    } else {
        // Every cell is ticked afresh from the filters, so ticks set one by one are lost.
        setItems(rows_, false);
    }
}

void LayerSell::sellTicked() {
    // The rows are copied and priced before the callback runs. It may delete them, which brings
    // their price to 0, and may call setItems, which replaces `rows_`.
    const std::vector<Row> sold = tickedRows();
    const int gold = priceOf(sold);
    if (gold <= 0 || !sell_) return;
    sell_(sold);
    announceSale(gold);
}

}  // namespace pelmora
