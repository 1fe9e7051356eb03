// The equipment that the tutorial lends.
#include <algorithm>

#include "battle/fighters/RoleSprite.h"
#include "battle/hud/ControlCode.h"
#include "battle/modes/PanelBuy.h"
#include "battle/modes/TiroBattleScene.h"
#include "config/tables/LanguageConfig.h"
#include "db/records/DBItem.h"
#include "db/records/DBRole.h"
#include "engine/scene/Stage.h"
#include "shell/course/TiroCourse.h"
#include "shell/services/SDKManager.h"
#include "shell/widgets/ItemIcon.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr const char* kItemPanelName = "showItem";
// Parameters 0 and 1 of the step are the panel's offset, and the item ids follow.
constexpr int kFirstItemParameter = 2;
constexpr int kWearButtonZ = 900;
constexpr int kItemPanelZ = 1000;
constexpr int kOfferZ = 10000;

// The lent gear's panel, as its layout draws it, and the Wear button that hangs on its right edge.
constexpr float kPanelHalfWidth = 160;
constexpr float kPanelHalfHeight = 115;
constexpr Vec2 kWearOffset{240, 0};
constexpr float kWearHalfWidth = 90;
// Room kept free at the window's edges: the sides, the portraits and clock above, the controls below.
constexpr float kSideMargin = 10;
constexpr float kTopRoom = 100;
constexpr float kBottomRoom = 140;

}  // namespace

void TiroBattleScene::lendItems(const Context_t& step) {
    lockControls(ControlCode::Nothing);
    panelOffset_ = {step.getParameInt(0), step.getParameInt(1)};
    trialItems_.clear();
    for (int i = 0; i < kEquipmentSlotCount; ++i) {
        const int itemId = step.getParameInt(kFirstItemParameter + i);
        // An id without a config entry is left out, so the set may be smaller than the number of
        // slots.
        if (const auto* item = ItemConfig::sharedInstance()->expectItem(itemId)) trialItems_.push_back(item);
    }
    // Must follow the loop, because unwear() deletes by the ids in trialItems_.
    unwear(false);  // what an interrupted tutorial left behind

    const auto button = make<Button>();
    button->setName("wear");
    button->setImages("UINode/Community/res_new/ui/main_ui_btn_default.png");
    button->title().setFontSize(30);
    button->title().setOutline(kBlack, 2);
    button->setTitle(word("charge"));
    // The button belongs to the course's layer and may outlast the battle, hence the weak
    // reference.
    button->onClick([weak = Weak<TiroBattleScene>(refTo(this))](Widget&) {
        if (const auto self = weak.lock()) self->buttonClick();
    });
    TiroCourse::s_tiroCourse->addChild(button, kWearButtonZ);
    // Stored before showItem(), which places the panel and needs to know whether a button hangs
    // beside it.
    wearButton_ = button;
    showItem({});
}

// Over the hero by the step's offset, but moved in where that would cut the panel or its button at the window's edge.
Vec2 TiroBattleScene::lentGearPlace() const {
    const Vec2 wanted = nowRole->toWorld({0, 0}) + panelOffset_;
    // With the button the right side needs 240 + 90 = 330 instead of 160. In a window 1280 wide, x
    // then stays between 170 and 940.
    const float right = wearButton_.expired() ? kPanelHalfWidth : kWearOffset.x + kWearHalfWidth;
    const Size window = windowSize();
    // std::clamp needs its lower bound not to exceed the upper one, so with the button the window
    // must be at least 510 wide and 470 high.
    return {std::clamp(wanted.x, kPanelHalfWidth + kSideMargin, window.width - right - kSideMargin),
            std::clamp(wanted.y, kBottomRoom + kPanelHalfHeight, window.height - kTopRoom - kPanelHalfHeight)};
}

// Runs each frame from updateUnit(), so the panel and its button keep up with the hero. It does
// nothing once itemPanel_ is reset.
void TiroBattleScene::placeLentGear() {
    const auto panel = itemPanel_.lock();
    if (!panel) return;
    panel->setPosition(lentGearPlace());
    if (const auto button = wearButton_.lock()) button->setPosition(panel->position() + kWearOffset);
}

void TiroBattleScene::showItem(Callback then) {
    if (!nowRole) return;
    if (trialItems_.empty()) return runAfter(0, std::move(then));  // the course was skipped before it lent any

    const auto panel = make<Layout>("UINode/Community/nodechild/NodeTiroItem.csb");
    panel->setName(kItemPanelName);
    for (int tag = 1; const ItemConfig_t* item : trialItems_) addTrialIcon(panel->need(tag++), *item);

    // With a callback this is the ending, and the panel becomes a child of the hero and moves
    // along by itself. Without one it is the lending step: the panel lies on the course's layer
    // and has to be moved by placeLentGear().
    if (then) {
        // The place is in window coordinates, but a child's position counts from the hero.
        panel->setPosition(nowRole->toLocal(lentGearPlace()));
        nowRole->addChild(panel);
    } else {
        TiroCourse::s_tiroCourse->addChild(panel, kItemPanelZ);
        itemPanel_ = panel;
        placeLentGear();
    }
    panel->setScale(0.2f);
    panel->run(act::scaleTo(0.1f, 1));
    runAfter(0.1f, [this, then = std::move(then)] {
        // If the Wear step has ended within this tenth of a second, itemPanel_ is already empty,
        // and pausing now could undo the resume in putItemsOn().
        if (then || !itemPanel_.expired()) pauseVector();
        if (then) then();
    });
}

void TiroBattleScene::putItemsOn(const Context_t& step) {
    Node& course = *TiroCourse::s_tiroCourse;
    if (Node* button = step.parame.size() > 1 ? course.child(step.parame[1]) : nullptr) button->removeFromParent();
    // Let go before the panel shrinks, so that placeLentGear() no longer moves it. The panel is
    // then found by its name.
    itemPanel_.reset();
    wearButton_.reset();
    if (Node* panel = course.child(kItemPanelName))
        panel->run(act::sequence(act::scaleTo(0.1f, 0.2f), act::removeSelf()));
    // Waits as long as the panel takes to shrink.
    runAfter(0.1f, [this] {
        resumeVector();
        wear();
    });
}

void TiroBattleScene::wear() {
    DBItem& bag = *DBItem::sharedInstance();
    for (const ItemConfig_t* item : trialItems_) {
        bag.creatItem(item->ID, 1, false);
        // lendItems() has deleted the earlier pieces with this id, so the lookup is meant to find
        // the one just created.
        const Row piece = bag.getItemByBaseID(item->ID);
        if (piece) DBRole::sharedInstance()->setSlot(item->owner, item->partsType, piece->id());
    }
    // The hero's id is set again only after the slots are filled.
    runAfter(0.1f, [this] {
        nowRole->setRoleID(nowRole->heroId(), this);
        nowRole->showBuffs();
    });
}

void TiroBattleScene::showBuyPanel() {
    // With nothing lent there is nothing to offer, and unwear(true) leads straight to the result.
    if (trialItems_.empty() || SDKManager::getInstance()->getLocalVersionName() == "x.x.x") return unwear(true);
    const auto offer = PanelBuy::create(*this);
    addChild(offer, kOfferZ);
    offer_ = offer;
}

void TiroBattleScene::closeOffer() {
    if (const auto offer = offer_.lock()) offer->removeFromParent();
    // Must be set before successBattle() is called, which otherwise would not show the result. The
    // panel may have closed itself by now, so its weak reference can be empty.
    offerAnswered_ = true;
    resumeVector();
}

void TiroBattleScene::unwear(bool end) {
    if (end) closeOffer();
    // Deleting a piece also empties the slot that holds it.
    DBItem& bag = *DBItem::sharedInstance();
    // The inner loop repeats until no piece with the id is left, so duplicates go too.
    for (const ItemConfig_t* item : trialItems_) {
        while (const Row piece = bag.getItemByBaseID(item->ID)) bag.deleteItem(piece, 1, false);
    }
    // Last, so that the result is kept with the lent pieces already gone from the bag.
    if (end) successBattle();
}

void TiroBattleScene::unweapons() {
    closeOffer();
    // Only the first item's owner is used, so the whole set is taken to be for one hero.
    if (!trialItems_.empty()) DBRole::sharedInstance()->setSlot(trialItems_.front()->owner, kWeaponSlot, 0);
    successBattle();
}

}  // namespace pelmora
