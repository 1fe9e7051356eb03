/*
 * Builds two ItemDescTip popups over one backdrop and closes them as a unit. The left one gets
 * what the wearer has in the item's slot, the right one the offered item, and the right one is
 * marked with the difference in score if both are bag rows and the buttons are wanted. Taps on the
 * pair itself and the close callbacks of both popups end in closeBtnClick, which shrinks them and
 * then removes the whole node.
 */
#include "shell/widgets/ItemDescTipEx.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "shell/widgets/ItemFacts.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kBackdropTag = 1;
constexpr int kNewTag = 100;
constexpr int kWornTag = 101;
constexpr float kHalfGap = 25;

}  // namespace

Ref<ItemDescTipEx> ItemDescTipEx::create(const Row& row, const ItemConfig_t* item, bool showOperationButtons) {
    if (!item) return nullptr;
    auto pair = make<ItemDescTipEx>();
    pair->build(row, *item, showOperationButtons);
    return pair;
}

void ItemDescTipEx::build(const Row& row, const ItemConfig_t& item, bool showOperationButtons) {
    setName("ItemDescTipEx");
    listenToTouches({.began = [](const Touch&) { return true; },
                     .ended = [this](const Touch&) { closeBtnClick(); },
                     .swallows = true});
    addPanelBackdrop(*this).setTag(kBackdropTag);

    const Row worn = wornInSlot(wearerOf(item), item.partsType);
    // Added even if nothing is worn, only hidden, because closeBtnClick looks up both tags and
    // removes the pair through this one.
    ItemDescTip& left = addPopup(kWornTag, -1);
    if (worn) left.setItemData(worn);
    left.setVisible(worn != nullptr);
    left.setShowOperationBtn(false);
    left.setShowCloseBtn(false);

    ItemDescTip& right = addPopup(kNewTag, 1);
    row ? right.setItemData(row) : right.setItemConfigID(item.ID);
    right.setShowOperationBtn(showOperationButtons && row);
    if (showOperationButtons && worn && row) right.setCompareItem(worn);
}

ItemDescTip& ItemDescTipEx::addPopup(int tag, float side) {
    auto& popup = add<ItemDescTip>(false);
    popup.setTag(tag);
    popup.setCloseCallback([this] { closeBtnClick(); });
    // A frame 400 wide is centred 200 + 25 = 225 from the middle, which leaves 50 between the two.
    popup.setPosition(windowSize().centre() + Vec2{side * (popup.frameWidth() / 2 + kHalfGap), 0});
    return popup;
}

void ItemDescTipEx::closeBtnClick() {
    if (closing_) return;
    closing_ = true;
    need(kNewTag).run(act::scaleTo(0.1f, 0.3f));
    need(kWornTag).run(act::sequence(act::scaleTo(0.1f, 0.3f), act::call([this] { removeFromParent(); })));
}

}  // namespace pelmora
