/*
 * Shows a card for each practice mode and starts the chosen mode's battle. init builds the cards
 * in the config's order and stores them in cards_; the cards and their buttons carry pointers to
 * their modes, which the later methods read back. play runs through the conditions before it
 * charges the bag and uses up a try. refresh recolours the costs whenever the energy notice
 * arrives, and update decides which scroll arrow is visible.
 */
#include "screens/LayerPracticeDay.h"

#include <fmt/core.h>

#include "config/Notices.h"
#include "config/ShellLink.h"
#include "config/tables/CopyConfig.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/OpenConfig.h"
#include "config/tables/PracticeDayConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "config/tables/VipConfig.h"
#include "db/Bag.h"
#include "db/records/DBVip.h"
#include "engine/core/Log.h"
#include "screens/LayerPracticeDayDesc.h"
#include "screens/widgets/CostSlots.h"
#include "screens/widgets/Marks.h"
#include "shell/GameManager.h"
#include "shell/PanelManager.h"
#include "shell/widgets/ItemIcon.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kListTag = 2;
constexpr int kBackArrowTag = 3;
constexpr int kForwardArrowTag = 4;
constexpr Size kCellSize{300, 393};
// The mode with id 3 is looked up as button 53.
constexpr int kPanelButtonIds = 50;  // a mode's lock as a "panelBtn" is this plus its id

// A card's parts, and theirs.
enum {
    kCardTag = 1,
    kPictureTag = 3,
    kGoTag = 5,
    kNameTag = 10,
    kLockTag = 12,
    kTriesTag = 20,
    kCostTag = 21,
    kFirstDropTag = 40
};
// kAboutTag and kCountTag share a value without clashing: the first is a child of the picture, the
// second of the tries and cost nodes.
enum { kIconTag = 1, kAboutTag = 2, kCountTag = 2 };

// Null means that the mode is open.
const Open_t* lockOf(const PracticeDay_t& mode) {
    return OpenConfig::getInstance()->testIfEx("practiceDay", mode.ID, false);
}

void showModeDrops(Node& card, const ItemMap& drops) {
    int tag = kFirstDropTag;
    for (const auto& [itemId, entry] : drops) {
        // Slots are tagged 40, 41 and so on. The first missing one ends the list, so drops beyond
        // the card's slots aren't shown.
        Node* slot = card.child(tag++);
        if (!slot) return;
        ItemIcon& icon = slot->add<ItemIcon>();
        icon.setItemConfigID(itemId);
        icon.setScale(0.85f);
        icon.setPosition(slot->size().centre());
        icon.showOperationButtons = false;
    }
}

}  // namespace

LayerPracticeDay::LayerPracticeDay() : UIBase(PanelId::PracticeDay, "UINode/Community/LayerPracticeDay.csb") {
    s_instance = this;
}

LayerPracticeDay::~LayerPracticeDay() {
    // Another panel may have taken over s_instance by now, and that entry must stay.
    if (s_instance == this) s_instance = nullptr;
    customEvents().removeAll(notice::kEnergyChanged);
}

bool LayerPracticeDay::init() {
    if (!UIBase::init()) return false;
    setBlackBG(true);
    setUpdating(true);
    listen(notice::kEnergyChanged, [this](const Payload&) { refresh(); });

    list_ = &root().need<ListView>(kListTag);
    list_->setScrollBarOpacity(0);
    int position = 0;
    for (const PracticeDay_t& mode : PracticeDayConfig::getInstance()->days()) addCard(mode, ++position);
    list_->layOut();
    // Follows the loop so that the buttons on the new cards are covered too.
    addAllTouchEvent(root());
    refresh();
    checkRedDot();
    return true;
}

void LayerPracticeDay::addCard(const PracticeDay_t& mode, int position) {
    const auto cell = make<Widget>();
    cell->setSize(kCellSize);
    Layout& card = cell->add<Layout>("UINode/Community/nodechild/NodeSmUI.csb");
    card.setTag(kCardTag);
    // Only the address is kept, so the config's modes must stay where they are for as long as the
    // panel exists.
    card.setUserData(&mode);
    card.setPosition(kCellSize.centre() + Vec2(0, 23));
    enableOutlineChildrens(card);
    list_->addItem(cell);
    cards_.push_back(&card);

    const Open_t* lock = lockOf(mode);
    Button& go = card.need<Button>(kGoTag);
    // The position makes the name unique among the cards: the third card's button ends in 3.
    go.setName(go.name() + std::to_string(position));
    go.setUserData(&mode);
    go.setGrey(lock != nullptr);
    card.need(kLockTag).setVisible(lock != nullptr);
    if (lock) card.need<Text>(kLockTag).setText(lock->desc);

    Node& picture = card.need(kPictureTag);
    picture.need<Sprite>(kIconTag).setImage(resource(mode.icon));
    picture.need(kAboutTag).setUserData(&mode);
    card.need<Text>(kNameTag).setText(word(mode.name));
    showModeDrops(card, mode.drop);

    card.need(kTriesTag).need<Text>(kCountTag).setText(
        fmt::format("{}/{}", DBVip::getInstance()->getPracticeDayGoNum(position),
                    VipConfig::getInstance()->getPracticeDayGoNum(position)));
    Node& cost = card.need(kCostTag);
    // A mode that costs nothing hides the whole cost node.
    cost.setVisible(!mode.needItem.empty());
    showFirstCost(mode.needItem, cost.need<Sprite>(kIconTag), cost.need<Text>(kCountTag));
}

void LayerPracticeDay::refresh() {
    for (Node* card : cards_) {
        // Only asks whether the items are there; nothing is taken until play.
        const bool affordable = checkBagEnoughItems(card->userData<const PracticeDay_t*>()->needItem, false);
        card->need(kCostTag).need<Text>(kCountTag).setColor(affordable ? kWhite : kRed);
    }
}

void LayerPracticeDay::update(float) {
    const float range = list_->maxOffset();
    // With a range of 400, the forward arrow shows up to offset 20 and the back arrow from 380. If
    // all the cards fit, the range is 0 and both stay hidden.
    root().need(kForwardArrowTag).setVisible(range > 0 && list_->offset() <= range * 0.05f);
    root().need(kBackArrowTag).setVisible(range > 0 && list_->offset() >= range * 0.95f);
}

void LayerPracticeDay::buttonClick(Button& sender, TouchEvent) {
    // The arrows aren't given a mode. Tags repeat between different parents, so the card buttons
    // are recognised by mode and tag together.
    const auto* mode = sender.userData<const PracticeDay_t*>();
    if (mode && sender.tag() == kAboutTag) {
        LayerPracticeDayDesc::show(word(mode->desc));
    } else if (mode && sender.tag() == kGoTag) {
        play(*mode);
    } else if (sender.tag() == kBackArrowTag || sender.tag() == kForwardArrowTag) {
        // An arrow shows only at its end of the list, so one press has to reach the other.
        list_->scrollToPercent(sender.tag() == kForwardArrowTag ? 100 : 0, 0.2f);
    }
}

// The order matters: the lock, the tries and the stage are checked before anything is paid, so a
// refusal there costs the player nothing.
void LayerPracticeDay::play(const PracticeDay_t& mode) {
    if (const Open_t* lock = lockOf(mode)) {
        // This kind of lock swaps the panel for the ShopVip panel; the lock's text is shown in
        // either case.
        if (lock->parame.getParameStr(1) == "vip") {
            closeBtnClick();
            PanelManager::sharedInstance()->openPanel(PanelId::ShopVip, 0);
        }
        return shellLink().showTip(lock->desc);
    }
    if (!OpenConfig::getInstance()->testIf("panelBtn", mode.ID + kPanelButtonIds, true).empty()) return;

    DBVip& daily = *DBVip::getInstance();
    const int tries = daily.getPracticeDayGoNum(mode.ID);
    if (tries < 1) return shellLink().showTip(word("tips_pdaycntno"));
    const auto* stage = CopyConfig::sharedInstance()->getStage(kSpecialLevel, kSpecialChapter, mode.CopyCheckPoint);
    // A mode whose stage has no record is logged and ends here, before the bag is charged.
    if (!stage) return logMissing("special battle", std::to_string(mode.CopyCheckPoint));
    // The last condition that can fail. The try is used up only after the items are gone, and the
    // battle then follows without further tests.
    if (!removeItemsFromBag(mode.needItem, true)) return;

    daily.setPracticeDayGoNum(mode.ID, tries - 1);
    GameManager::sharedInstance()->replaceScene(KSceneType::Battle, stage);
}

bool LayerPracticeDay::checkRedDot() {
    bool playable = false;
    int position = 0;
    for (const PracticeDay_t& mode : PracticeDayConfig::getInstance()->days()) {
        const bool hasTries = DBVip::getInstance()->getPracticeDayGoNum(++position) >= 1;
        if (hasTries) playable = !lockOf(mode);
        if (hasTries && !s_instance) break;
        // cards_ has the same order as the config, so position 3 is cards_[2]. All the cards must
        // exist by now, which is why init calls this last.
        if (s_instance) showRedDot(s_instance->cards_[position - 1]->need(kGoTag), hasTries, {20, 20});
    }
    return playable;
}

}  // namespace pelmora
