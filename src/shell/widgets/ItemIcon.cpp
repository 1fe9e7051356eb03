/*
 * Draws one item as layers of sprites on a button and keeps it in step with the database. Both
 * setters store row_ and item_ and run refreshIcon; without a row the change notices are passed
 * over. init has to run first, as it creates the sprites that the setters fill and subscribes to
 * the notices. A tap runs clickAction if there is one, and otherwise opens a single popup, or a
 * pair when a different piece is worn in the same slot.
 */
#include "shell/widgets/ItemIcon.h"

#include "config/Notices.h"
#include "config/tables/ResourcesConfig.h"
#include "db/records/DBItem.h"
#include "engine/core/Log.h"
#include "shell/NodeUtil.h"
#include "shell/PanelManager.h"
#include "shell/UIAnimationCache.h"
#include "shell/widgets/ItemDescTipEx.h"
#include "shell/widgets/ItemFacts.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kBestQuality = 4;
// No member points to the light, so refreshLight finds the old one by this tag.
constexpr int kLightTag = 60000;
constexpr int kPictureZ = 2;
constexpr int kLabelZ = 3;
// Icons are mostly shown at 0.75 to 0.9 of their size, so the count is drawn large enough to stay at 18 points or
// more there, with an outline thick enough to read over a bright picture.
constexpr int kLabelSize = 24;
constexpr int kLabelOutline = 2;
constexpr int kSelectionZ = 20;
constexpr int kArrowZ = 100;
constexpr int kEffectZ = 1000;

// Reads the icon's size, so the icon must already have it. The icon holds the part from here on,
// and the plain pointer is good only while the part stays its child.
template <class T>
T* addAtCentre(Node& icon, Ref<T> part, int z) {
    part->setPosition(icon.size().centre());
    icon.addChild(part, z);
    return part.get();
}

}  // namespace

bool ItemIcon::init() {
    setImages(resource("ui_item_bg"));
    onClick([this](Widget&) { buttonClick(); });
    qualityFrame_ = addAtCentre(*this, make<Sprite>(), 0);
    picture_ = addAtCentre(*this, make<Sprite>(), kPictureZ);
    selectionMark_ = addAtCentre(*this, make<Sprite>(resource("ui_item_select")), kSelectionZ);
    setSelected(false);
    // The count notice carries an item id, the other two a row id.
    observe(notice::kItemCountChanged, [this](const Payload& id) { DBItemItemCountRefresh(id.as<int>()); });
    observe(notice::kItemAdvanced, [this](const Payload& id) { DBItemItemChangeQuality(id.as<int>()); });
    observe(notice::kItemStrengthened, [this](const Payload& id) { DBItemItemChangeStrengthen(id.as<int>()); });
    return true;
}

void ItemIcon::setItemConfigID(int id, std::string label) {
    row_ = nullptr;
    item_ = ItemConfig::sharedInstance()->getItemConfig(id);
    labelString_ = std::move(label);
    refreshIcon();
}

void ItemIcon::setItemData(Row row) {
    row_ = std::move(row);
    item_ = DBItem::configOf(row_);
    refreshIcon();
}

void ItemIcon::refreshIcon() {
    picture_->setImage(item_ ? resource(item_->icon) : "");
    // Quality 4 gives "item_color_04.png".
    qualityFrame_->setImage(item_ ? "item_color_0" + std::to_string(item_->quality) + ".png" : "");
    refreshLight();
    refreshLabel();
}

void ItemIcon::refreshLight() {
    // Removed first, so that refreshes do not stack lights and an item of lower quality does not
    // keep one. A change to qualityLight shows only after this runs again.
    removeChild(kLightTag);
    if (!qualityLight || !item_ || item_->quality != kBestQuality) return;
    Sprite* light = addAtCentre(*this, ToolUtil::CreatEffect("effect_light", false, 0.1f), 0);
    light->setTag(kLightTag);
    light->setScale(1.2f);
}

void ItemIcon::refreshLabel() {
    std::string text = labelString_;
    // A row's own figure replaces any given label: equipment shows its level, even "+0", and other
    // items their count, with 0 left blank.
    if (row_ && isEquipment()) {
        text = "+" + std::to_string(DBItem::strengthenOf(row_));
    } else if (row_) {
        const int count = DBItem::sharedInstance()->getItemCountByData(row_);
        text = count > 0 ? std::to_string(count) : "";
    }
    // An icon that never has text gets no label node, but an existing label must go on to be
    // emptied.
    if (!label_ && text.empty()) return;
    if (!label_) {
        label_ = addAtCentre(*this, make<Text>("", kLabelSize), kLabelZ);
        label_->setName("label");
        // Held by its lower right corner, so that longer numbers grow to the left and stay on the
        // icon.
        label_->setAnchor({1, 0});
        label_->setPosition({size().width - 5, 2});
        label_->setOutline(kBlack, kLabelOutline);
    }
    label_->setColor(isEquipment() ? kGreen : kWhite);
    label_->setText(std::move(text));
}

void ItemIcon::buttonClick() {
    logInfo("ItemIcon::buttonClick %d", itemId());
    if (!clickable) return;
    // Runs a copy, which stays alive even if the action replaces clickAction.
    if (const auto action = clickAction) return action(*this);
    if (item_) openPopup();
}

void ItemIcon::openPopup() const {
    const PanelManager& panels = *PanelManager::sharedInstance();
    const bool owned = row_ && row_->id() > 0;
    const Row worn = owned && isEquipment() ? wornInSlot(wearerOf(*item_), item_->partsType) : nullptr;
    // A piece that already is the one in the slot has nothing to be compared with and gets the
    // single popup.
    if (worn && worn != row_) {
        panels.addToPanelRoot(ItemDescTipEx::create(row_, item_, showOperationButtons), PanelManager::kTipsZ);
        return;
    }
    const auto popup = ItemDescTip::create(true);
    owned ? popup->setItemData(row_) : popup->setItemConfigID(item_->ID);
    // The popup has already hidden them where they could do nothing.
    if (!showOperationButtons) popup->setShowOperationBtn(false);
    panels.addToPanelRoot(popup, PanelManager::kTipsZ);
}

void ItemIcon::DBItemItemCountRefresh(int id) {
    if (visible() && labelString_.empty() && row_ && id == itemId() && !isEquipment()) refreshLabel();
}

void ItemIcon::DBItemItemChangeQuality(int rowId) {
    // The row's config may be another one now, so picture, frame, light and label are all redone.
    if (showsRow(rowId)) setItemData(row_);
}

void ItemIcon::DBItemItemChangeStrengthen(int rowId) {
    if (!showsRow(rowId)) return;
    // The level appears only in the label, so the sprites are left alone.
    item_ = DBItem::configOf(row_);
    refreshLabel();
}

void ItemIcon::setShowDir(bool show, bool up) {
    if (!arrow_ && !show) return;
    if (!arrow_) arrow_ = addAtCentre(*this, make<Sprite>(), kArrowZ);
    arrow_->setVisible(show);
    // An animation still running from the last call would act on the arrow together with the new
    // one.
    arrow_->stopAllActions();
    if (!show) return;
    arrow_->setImage(up ? "ui_up.png" : "ui_down.png");
    // Flush with the upper right corner: an icon of 100 by 100 and an arrow of 20 by 30 give (90,
    // 85). The image is set first because the arrow's size depends on it.
    arrow_->setPosition(size().toVec() - arrow_->size().centre());
    UIBase::setAnimForNode(*arrow_, up);
}

void ItemIcon::setEffectQh(const std::string& name, std::function<void()> done) {
    if (name == "strengthen") {
        Layout* flash = addAtCentre(*this, make<Layout>(resource("ui_ani_strengthen")), kEffectZ);
        flash->setScale(1.8f);
        flash->timeline().play("run", Loop::No);
        flash->timeline().onLastFrame([flash] { flash->removeFromParent(); });
    } else if (const auto flash = UIAnimationCache::createInstance()->playAni("effect_qh", false, std::move(done))) {
        addAtCentre(*this, flash, kEffectZ)->setScale(2.5f);
    }
    if (name.empty()) return;
    // The caption lasts 0.6 seconds: 0.15 to grow from 0.3 to 1.5 times its size, 0.3 to hold and
    // 0.15 to fade.
    Sprite* caption = addAtCentre(*this, make<Sprite>(resource("effect_png_" + name)), kEffectZ);
    caption->setScale(0.3f);
    caption->run(act::sequence(act::scaleTo(0.15f, 1.5f), act::delay(0.3f), act::fadeOut(0.15f), act::removeSelf()));
}

}  // namespace pelmora
