/*
 * Fills one popup layout from either a bag row or a bare item config, and turns taps on its
 * buttons into notices. Both setters store row_ and item_ and then run refreshTip, which picks the
 * props or the equipment page and redoes icon, texts, buttons and source links. A refresh also
 * decides which buttons show and hides the comparison marks, so callers adjust those after setting
 * the item. Selling and using read the amount from the slider, post it with the row's id and set
 * busy_, which blocks further taps while the popup waits to close. With a null row_ the popup only
 * describes.
 */
#include "shell/widgets/ItemDescTip.h"

#include <fmt/core.h>

#include <algorithm>

#include "config/tables/LanguageConfig.h"
#include "config/tables/MonsterConfig.h"
#include "config/values/GameFormula.h"
#include "config/values/ToolUtil.h"
#include "db/records/DBItem.h"
#include "db/records/DBRole.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Digits.h"
#include "shell/MainScene.h"
#include "shell/PanelManager.h"
#include "shell/ScreenTable.h"
#include "shell/widgets/ItemFacts.h"
#include "shell/widgets/ItemIcon.h"

namespace pelmora {
using namespace engine;

namespace {

// Nodes under the layout's root, found by number, so the values must match the csb. The source
// buttons on the pages also use 100 to 102, and buttonClick knows those by number alone, so no
// button on the root may take one of these.
enum RootTag {
    kFrame = 3,
    kCloseButton = 5,
    kIconHolder = 10,
    kPropsPage = 11,
    kEquipmentPage = 12,
    kSellButton = 20,
    kUseButton = 21,
    kName = 100,
    kWornState = 101,
    kSlider = 102,
};
enum PageTag {
    kAbility = 2,
    kPropsDescription = 3,
    kOwner = 10,
    kStrengthen = 11,
    kDescription = 12,
    kAttributeName = 13,
    kAttributeValue = 133,
};
// Shared by the holder's inner node, the icon placed in it and the slider's label, each under a
// different parent.
constexpr int kInnerTag = 1;
constexpr std::pair<int, int> kCompareMarks[] = {{5, 15}, {6, 16}};  // an arrow and its number
constexpr int kSellQuestion = 2;

}  // namespace

ItemDescTip::ItemDescTip(bool modal)
    : UIBase(PanelId::ItemDescTip, "UINode/Community/ItemDescTip.csb"), modal_(modal) {}

bool ItemDescTip::init() {
    if (!UIBase::init()) return false;
    setName("ItemDescTip");
    if (modal_) setBlackBG(true);
    slider().onChange([this](Slider&) { amountChanged(); });
    return true;
}

void ItemDescTip::setItemData(Row row) {
    row_ = std::move(row);
    item_ = DBItem::configOf(row_);
    refreshTip();
}

void ItemDescTip::setItemConfigID(int id) {
    // A row left over from an earlier item would still be offered for sale and use.
    row_ = nullptr;
    item_ = ItemConfig::sharedInstance()->expectItem(id);
    refreshTip();
}

void ItemDescTip::setShowOperationBtn(bool show) {
    root().need(kSellButton).setVisible(show);
    root().need(kUseButton).setVisible(show);
}

void ItemDescTip::setShowCloseBtn(bool show) {
    root().need(kCloseButton).setVisible(show);
}

float ItemDescTip::frameWidth() const {
    return root().need(kFrame).size().width;
}

Slider& ItemDescTip::slider() const {
    return root().need<Slider>(kSlider);
}

void ItemDescTip::refreshTip() {
    if (!item_) return;
    root().need(kWornState).setVisible(false);
    Node& holder = root().need(kIconHolder).need(kInnerTag);
    // The popup can be refreshed with another item, so the old icon goes first. The holder owns
    // the new one, and icon_ only points to it.
    holder.removeAllChildren();
    icon_ = &holder.add<ItemIcon>();
    icon_->setItemConfigID(item_->ID);
    icon_->setScale(ItemIcon::kSmallScale);
    icon_->setTag(kInnerTag);
    icon_->setPosition(holder.size().centre());
    // A tap would otherwise open another popup for the same item.
    icon_->clickable = false;

    root().need<Text>(kName).setText(item_->nameOnOneLine());
    root().need<Text>(kName).setColor(item_->qualityColor());

    const bool equipment = item_->type == kItemType::Equipment;
    root().need(kPropsPage).setVisible(!equipment);
    root().need(kEquipmentPage).setVisible(equipment);
    equipment ? showEquipment() : showProps();
    // The price of one piece, which matches the amount of 1 that showProps starts with.
    root().need<Text>("txt_gold").setText(item_->sellGold.getString());
    // A sale for nothing would only destroy the item, gear or not.
    root().need<Button>(kSellButton).setEnabled(item_->sellGold.getInt() > 0);
    sources_.show(root().need(equipment ? kEquipmentPage : kPropsPage), *item_);
}

void ItemDescTip::showProps() {
    root().need(kPropsPage).need<Text>(kPropsDescription).setText(word(item_->desc));
    const bool inBag = row_ && isProps();
    setShowOperationBtn(inBag);
    root().need<Button>(kSellButton).setTitle(word("sell"));
    root().need<Button>(kUseButton).setTitle(word(item_->openid != 0 ? "openbx" : "use"));
    // It would destroy the item for nothing.
    root().need<Button>(kUseButton).setEnabled(item_->openid != 0 || !item_->use.empty());
    slider().setVisible(inBag);
    if (!inBag) return;
    // The share of one piece: 100 / 7 gives 14 percent. Beyond 100 pieces it rounds down to 0,
    // which amount() still reads as 1. The max keeps a count of 0 from dividing by zero.
    slider().setPercent(100 / std::max(count(), 1));
    showAmount(1, count());
}

void ItemDescTip::showEquipment() {
    Node& page = root().need(kEquipmentPage);
    // Marks from an earlier setCompareItem must not outlast a change of item.
    for (const auto& [arrow, number] : kCompareMarks) {
        page.need(arrow).setVisible(false);
        page.need(number).setVisible(false);
    }
    // A piece without an owner fits every hero.
    const auto* owner = MonsterConfig::sharedInstance()->getHeroConfig(item_->owner);
    // An owner id without a hero config leaves the wearer empty, and then the whole line stays
    // blank instead of showing a caption with nothing after it.
    const std::string wearer = item_->owner == 0 ? word("text_cd_anyone") : owner ? word(owner->name) : "";
    page.need<Text>(kOwner).setText(wearer.empty() ? "" : word("text_cd") + ": " + wearer);
    page.need<Text>(kDescription).setText(word(item_->desc));
    showOwnership();

    // The score is worked out from the whole map, while the page has room for just the first
    // attribute that shownAttributes lets through.
    const AttrMap attributes = row_ ? DBItem::sharedInstance()->getItemAttr(row_) : item_->attrMap;
    page.need<Digits>(kAbility).setText(std::to_string(GameFormula::AttrToAbility(attributes)));
    const auto shown = shownAttributes(attributes);
    page.need<Text>(kAttributeName).setText(shown.empty() ? "" : attributeCaption(shown.front()));
    page.need<Digits>(kAttributeValue).setText(shown.empty() ? "" : shown.front().value.getString());
}

void ItemDescTip::showOwnership() {
    const int level = DBItem::strengthenOf(row_);
    root().need(kEquipmentPage).need<Text>(kStrengthen).setText(level > 0 ? fmt::format(" +{}", level) : "");
    setShowOperationBtn(row_ != nullptr);
    if (!row_) return;
    const DBRole& heroes = *DBRole::sharedInstance();
    // The button asks about the hero that the piece would go on, the state text about any hero. A
    // piece that fits everyone and is worn by hero A reads "yzb" while hero B's bag is open, yet
    // its button still offers "charge".
    const bool worn = heroes.isItemEquipToRole(wearerOf(*item_), item_->partsType, row_->id());
    root().need<Button>(kSellButton).setTitle(word("sell"));
    root().need<Button>(kUseButton).setTitle(word(worn ? "discharge" : "charge"));
    // A piece that fits anyone may be on another hero, and selling it would take it off them.
    const bool wornByAnyone = worn || heroes.isWornByAnyone(item_->partsType, row_->id());
    root().need<Text>(kWornState).setText(word(wornByAnyone ? "yzb" : "wzb"));
    root().need(kWornState).setVisible(true);
}

// Compares two bag rows by score. 120 against 150 gives -30: a down arrow and a red 30 without its
// sign. Equal scores leave the marks hidden.
void ItemDescTip::setCompareItem(const Row& other) {
    const int gain = abilityOf(row_) - abilityOf(other);
    if (gain == 0) return;
    Node& page = root().need(kEquipmentPage);
    for (const auto& [arrowTag, numberTag] : kCompareMarks) {
        auto& arrow = page.need<Sprite>(arrowTag);
        auto& number = page.need<Text>(numberTag);
        if (gain < 0) {
            arrow.setImage("ui_down.png");
            number.setColor(kRed);
        }
        number.setText(std::to_string(std::abs(gain)));
        number.setVisible(true);
        arrow.setVisible(true);
        setAnimForNode(arrow, gain > 0);
    }
}

int ItemDescTip::count() const {
    return DBItem::sharedInstance()->getItemCountByData(row_);
}

// Turns the slider's percentage into pieces, rounded down but at least 1: 7 pieces at 50 percent
// give 350 / 100 = 3. The product is taken in 64 bits so that a huge stack cannot overflow it.
int ItemDescTip::amount() const {
    if (!isProps()) return 1;
    return std::max(static_cast<int>(std::int64_t{count()} * slider().percent() / 100), 1);
}

void ItemDescTip::amountChanged() {
    // Pulls the slider back when it is dragged below the share of one piece. With 4 pieces it
    // stops at 25 percent.
    slider().setPercent(std::max(slider().percent(), 100 / std::max(count(), 1)));
    showAmount(amount(), count());
    root().need<Text>("txt_gold").setText(std::to_string(std::int64_t{item_->sellGold.getInt()} * amount()));
}

void ItemDescTip::showAmount(int amount, int outOf) {
    slider().need<Text>(kInnerTag).setText(fmt::format("{}/{}", amount, outOf));
}

void ItemDescTip::buttonClick(Button& sender, TouchEvent) {
    if (busy_ || !item_) return;
    if (sender.tag() == kSellButton || sender.tag() == kUseButton) {
        if (!row_ || row_->id() <= 0) return;
        sender.tag() == kSellButton ? confirmSale() : use();
    } else if (ItemSources::isSourceButton(sender)) {
        closeBtnClick();
        sources_.follow(sender);
    }
}

void ItemDescTip::announce(std::string_view what, int amount) {
    // Set before posting, so that no later tap can send the operation twice. Nothing resets it, as
    // both callers go on to close the popup.
    busy_ = true;
    notifications().post(what, fmt::format("{}-{}", row_->id(), amount));
}

void ItemDescTip::confirmSale() {
    UIBase* dialog = PanelManager::sharedInstance()->openTipsLayer(PanelId::ButtonTips, kSellQuestion);
    if (!dialog) return;
    // The question may outlast this popup, so the action holds it weakly and does nothing once it
    // is gone. The amount is the one chosen when the question was opened.
    screenTable().setConfirmAction(*dialog, [weak = Weak<ItemDescTip>(refTo(this)), chosen = amount()] {
        const auto popup = weak.lock();
        if (!popup) return;
        popup->announce(notice::kSellItem, chosen);
        popup->closeBtnClick();
    });
}

void ItemDescTip::use() {
    if (item_->use.find("panel") != std::string::npos) return openPanelOfItem();
    const int used = amount();
    // Worked out before the notice, since whoever receives it may lower the count.
    const int left = std::max(count() - used, 0);
    announce(notice::kUseItem, used);
    if (!isProps()) return closeBtnClick();
    slider().setEnabled(false);
    // With 3 of 7 used the label reads "3/4"; with 5 used, only 2 are left and it reads "2/2".
    showAmount(std::min(used, left), left);
    // An empty name plays the flash without a caption, and the popup closes when the flash reports
    // its end.
    icon_->setEffectQh("", [this] { closeBtnClick(); });
}

// The item's use reads "panel_ID" or "panel_ID_PARAM".
void ItemDescTip::openPanelOfItem() {
    // "panel_12_3" opens panel 12 with parameter 3, and "panel_12" passes 0. Text without an
    // underscore gives a single part, so the popup just closes.
    closeBtnClick();
    const auto parts = ToolUtil::Split(item_->use, "_");
    if (parts.size() < 2) return;
    notifications().post(notice::kUseItem);
    PanelManager::sharedInstance()->openPanel(parseInt(parts[1]), parts.size() > 2 ? parseInt(parts[2]) : 0);
}

}  // namespace pelmora
