// The forge: raises a piece's strengthen level, or advances it to the item of the next quality.
#pragma once

#include "screens/PiecePanel.h"

namespace pelmora {

class LayerStrengthen : public PiecePanel {
public:
    static inline LayerStrengthen* s_instance = nullptr;

    static engine::Ref<LayerStrengthen> create() { return engine::make<LayerStrengthen>(); }
    // Whether some hero wears a piece whose next level can be paid for.
    static bool checkRedDot();

    LayerStrengthen();
    ~LayerStrengthen() override;
    bool init() override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;
    void openLayer(int param) override;

private:
    enum Tab { kStrengthenTab, kAdvanceTab };

    void heroChanged() override;
    ItemIcon* defaultIcon(ListMode mode) const override;
    std::vector<Row> bagPieces() const override;
    void showPiece() override { refreshRightAttr(); }

    void switchTab(int tab);
    void refreshRightAttr();
    void refreshStrengthen();
    void refreshAdvanced();
    // The wallet or the bag has changed.
    void refresh();
    void refreshZl();

    void strengthen(int mostLevels);
    void advance();

    int tab_ = kStrengthenTab;
    bool idle_ = true;  // false while an operation posts its own notices
};

}  // namespace pelmora
