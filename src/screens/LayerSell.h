// The bulk sell popup: bag rows to tick, one by one or a quality at a time, and the gold they come to.
#pragma once

#include "db/storage/RowData.h"
#include "shell/UIBase.h"

namespace pelmora {

class LayerSell : public UIBase {
public:
    using SellCallback = std::function<void(const std::vector<Row>& rows)>;

    static engine::Ref<LayerSell> create() { return engine::make<LayerSell>(); }
    static void announceSale(int gold);

    LayerSell();
    bool init() override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;

    // Lists the rows that have a price, each ticked as the filter of its quality is. `fresh` clears the filters.
    void setItems(std::vector<Row> rows, bool fresh);
    // It does the selling, of each row's whole stack.
    void setSellCallback(SellCallback sell);

private:
    engine::Node& cellAt(std::size_t index);
    void fillCell(engine::Node& cell, const Row& row);
    std::vector<Row> tickedRows() const;
    void showTotal();
    void sellTicked();

    std::vector<engine::Node*> filterMarks_;  // by quality
    std::vector<engine::Node*> cells_;        // the first of them show `rows_`; the rest are hidden
    std::vector<Row> rows_;
    SellCallback sell_;
};

}  // namespace pelmora
