// Two item popups side by side: the piece that a hero wears, and one that might replace it. Any tap closes both.
#pragma once

#include "shell/widgets/ItemDescTip.h"

namespace pelmora {

class ItemDescTipEx : public engine::Node {
public:
    // Without a row the item is shown as it comes new.
    static engine::Ref<ItemDescTipEx> create(const Row& row, const ItemConfig_t* item, bool showOperationButtons);
    void closeBtnClick();

private:
    void build(const Row& row, const ItemConfig_t& item, bool showOperationButtons);
    ItemDescTip& addPopup(int tag, float side);

    bool closing_ = false;
};

}  // namespace pelmora
