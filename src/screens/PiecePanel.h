// A screen that works on one piece of equipment, picked from what the hero wears or from the bag.
#pragma once

#include "screens/HeroPanel.h"

namespace pelmora {

class PiecePanel : public HeroPanel {
public:
    enum class ListMode { Worn, Bag };

    PiecePanel(int panelId, std::string layoutPath, int gridTag, ListMode mode);
    bool init() override;
    // Also answers the two buttons that choose the list.
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;

protected:
    // The selection has changed.
    virtual void showPiece() = 0;
    // What a list selects by itself when it is shown; null for nothing.
    virtual ItemIcon* defaultIcon(ListMode mode) const = 0;
    virtual std::vector<Row> bagPieces() const;

    void refreshSelectBtn();
    void refreshRoleParts();
    void refillGrid() override;
    // Null when nothing is selected, or when the piece has since left the bag.
    Row selectedPiece() const;
    void forgetGrid();

private:
    void refreshItems();
    void itemClick(ItemIcon* icon);

    int gridTag_;
    ListMode mode_;
    Row piece_;
};

}  // namespace pelmora
