// Dismantling: breaks a piece of equipment down into materials, with a share of all that was spent on it.
#pragma once

#include "screens/PiecePanel.h"

namespace pelmora {

class LayerReCast : public PiecePanel {
public:
    static engine::Ref<LayerReCast> create() { return engine::make<LayerReCast>(); }

    LayerReCast();
    bool init() override;
    void buttonClick(engine::Button& sender, engine::TouchEvent event) override;
    void openLayer(int param) override;

private:
    void heroChanged() override;
    ItemIcon* defaultIcon(ListMode mode) const override;
    std::vector<Row> bagPieces() const override;
    void showPiece() override { refreshReCast(); }

    void refreshReCast();
    void dismantle();
};

}  // namespace pelmora
