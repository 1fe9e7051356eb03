/*
 * Lists the gift bags as tabs and shows the chosen one's picture with its buttons. refresh builds
 * the tabs and setTable picks the bag to show. Each tab carries a pointer to its bag, which serves
 * both to answer a press and to mark the selected tab. shown_ is the bag that the buy and try
 * buttons act on, and it is null while the list is empty.
 */
#include "screens/LayerLiBao.h"

#include "config/tables/GiftbagConfig.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/MonsterConfig.h"
#include "engine/scene/Sprite.h"
#include "screens/widgets/Marks.h"
#include "screens/widgets/Offers.h"
#include "shell/tips/SceneLayerTop.h"

namespace pelmora {
using namespace engine;

namespace {

// The page and its picture share a tag: one is looked up under the root, the other under the page.
constexpr int kPageTag = 3;
constexpr int kPictureTag = 3;
constexpr int kBuyTag = 100;
constexpr int kTryTag = 101;
constexpr int kTabTag = 1000;
constexpr ScrollArrows::Rules kArrows{.backTag = 7, .forwardTag = 8, .step = 83};

}  // namespace

LayerLiBao::LayerLiBao() : UIBase(PanelId::LiBao, "UINode/Community/layerLiBao.csb") {}

LayerLiBao::~LayerLiBao() {
    // The picture leaves the page before the loaded pictures are dropped. page_ is still null if
    // init failed early.
    if (page_) page_->removeAllChildren();
    dropGiftbagPictures();
}

bool LayerLiBao::init() {
    if (!UIBase::init()) return false;
    setBlackBG(true);
    menu_ = &root().need<ListView>("menuList");
    page_ = &root().need(kPageTag);
    arrows_.bind(root(), *menu_, kArrows);
    setUpdating(true);
    refresh();
    return true;
}

void LayerLiBao::refresh() {
    const auto bags = GiftbagConfig::getInstance()->getGiftbag_list();
    // Only the counts are compared. An empty list goes on regardless, because 0 tabs for 0 bags
    // would otherwise return before setTable could show the empty text.
    if (!bags.empty() && bags.size() == menu_->items().size()) return;
    menu_->removeAllItems();
    for (const Giftbag_t* bag : bags) addTab(*bag);
    menu_->scrollToOffset(0);
    setTable(bags.empty() ? nullptr : bags.front());
}

void LayerLiBao::addTab(const Giftbag_t& bag) {
    const auto cell = make<Layout>("UINode/Community/nodechild/NodeMenuBtn.csb");
    cell->setName(bag.gift);
    Node& tab = cell->need(kTabTag);
    tab.setUserData(&bag);
    for (const char* state : {"select", "unselect"}) tab.need(state).need<Text>("text").setText(word(bag.payName));
    enableOutlineChildrens(*cell);
    addAllTouchEvent(*cell);
    menu_->addItem(cell);
}

void LayerLiBao::setTable(const Giftbag_t* bag) {
    shown_ = bag;
    page_->setVisible(bag != nullptr);
    root().need("emptyText").setVisible(bag == nullptr);
    if (!bag) return;

    for (const auto& cell : menu_->items()) {
        Node& tab = cell->need(kTabTag);
        showSelected(tab, tab.userData<const Giftbag_t*>() == bag);
    }
    page_->need<Sprite>(kPictureTag).setFrame(giftbagPicture(*bag));
    // A trial is offered only for a bag with a hero, a demo button scale above zero and no items.
    page_->need(kTryTag).setVisible(bag->hero != 0 && bag->demoBtn.scale > 0 && bag->item.empty());
}

void LayerLiBao::buttonClick(Button& sender, TouchEvent) {
    arrows_.press(sender);
    if (sender.tag() == kTabTag) {
        // Read before refresh, which may remove the very tab that was pressed. If the bag has been
        // taken meanwhile, the selection made by refresh stands.
        const auto* bag = sender.userData<const Giftbag_t*>();
        refresh();
        if (!bag->isGetbag()) setTable(bag);
    } else if (sender.tag() == kBuyTag) {
        buy(*shown_);
    } else if (sender.tag() == kTryTag) {
        tryHero(shown_->hero);
    }
}

void LayerLiBao::buy(const Giftbag_t& bag) {
    // Asked before the purchase, since the new hero may itself change the answer.
    const bool noRoom = isTeamFull();
    const MonsterConfig_t* hero = MonsterConfig::sharedInstance()->getHeroConfig(bag.hero);
    // takeGiftbag stands first so that it runs whether or not there is a hero to announce.
    if (takeGiftbag(bag) && hero) {
        SceneLayerTop::pushTipMsg(word("tips_itemBag_gt") + word(hero->name));
        if (noRoom) SceneLayerTop::pushTipMsg(word("go_battle_more_two"));
    }
    refresh();
}

}  // namespace pelmora
