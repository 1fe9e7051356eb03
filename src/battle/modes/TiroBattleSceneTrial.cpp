// The equipment that the tutorial lends.
#include "battle/fighters/RoleSprite.h"
#include "battle/hud/ControlCode.h"
#include "battle/modes/PanelBuy.h"
#include "battle/modes/TiroBattleScene.h"
#include "config/tables/LanguageConfig.h"
#include "db/records/DBItem.h"
#include "db/records/DBRole.h"
#include "shell/course/TiroCourse.h"
#include "shell/services/SDKManager.h"
#include "shell/widgets/ItemIcon.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr const char* kItemPanelName = "showItem";
constexpr int kFirstItemParameter = 2;
constexpr int kWearButtonZ = 900;
constexpr int kItemPanelZ = 1000;
constexpr int kOfferZ = 10000;

}  // namespace

void TiroBattleScene::lendItems(const Context_t& step) {
    lockControls(ControlCode::Nothing);
    panelOffset_ = {step.getParameInt(0), step.getParameInt(1)};
    trialItems_.clear();
    for (int i = 0; i < kEquipmentSlotCount; ++i) {
        const int itemId = step.getParameInt(kFirstItemParameter + i);
        if (const auto* item = ItemConfig::sharedInstance()->expectItem(itemId)) trialItems_.push_back(item);
    }
    unwear(false);  // what an interrupted tutorial left behind

    const auto button = make<Button>();
    button->setName("wear");
    button->setImages("UINode/Community/res_new/ui/main_ui_btn_default.png");
    button->title().setFontSize(30);
    button->title().setOutline(kBlack, 2);
    button->setTitle(word("charge"));
    button->setPosition({730, 150});
    button->onClick([weak = Weak<TiroBattleScene>(refTo(this))](Widget&) {
        if (const auto self = weak.lock()) self->buttonClick();
    });
    TiroCourse::s_tiroCourse->addChild(button, kWearButtonZ);
    showItem({});
}

void TiroBattleScene::showItem(Callback then) {
    if (!nowRole) return;
    if (trialItems_.empty()) return runAfter(0, std::move(then));  // the course was skipped before it lent any

    const auto panel = make<Layout>("UINode/Community/nodechild/NodeTiroItem.csb");
    panel->setName(kItemPanelName);
    for (int tag = 1; const ItemConfig_t* item : trialItems_) addTrialIcon(panel->need(tag++), *item);

    if (then) {
        panel->setPosition(panelOffset_);
        nowRole->addChild(panel);
    } else {
        panel->setPosition(nowRole->toWorld({0, 0}) + panelOffset_);
        TiroCourse::s_tiroCourse->addChild(panel, kItemPanelZ);
        itemPanel_ = panel;
    }
    panel->setScale(0.2f);
    panel->run(act::scaleTo(0.1f, 1));
    runAfter(0.1f, [this, then = std::move(then)] {
        if (then || !itemPanel_.expired()) pauseVector();
        if (then) then();
    });
}

void TiroBattleScene::putItemsOn(const Context_t& step) {
    Node& course = *TiroCourse::s_tiroCourse;
    if (Node* button = step.parame.size() > 1 ? course.child(step.parame[1]) : nullptr) button->removeFromParent();
    itemPanel_.reset();
    if (Node* panel = course.child(kItemPanelName))
        panel->run(act::sequence(act::scaleTo(0.1f, 0.2f), act::removeSelf()));
    runAfter(0.1f, [this] {
        resumeVector();
        wear();
    });
}

void TiroBattleScene::wear() {
    DBItem& bag = *DBItem::sharedInstance();
    for (const ItemConfig_t* item : trialItems_) {
        bag.creatItem(item->ID, 1, false);
        const Row piece = bag.getItemByBaseID(item->ID);
        if (piece) DBRole::sharedInstance()->setSlot(item->owner, item->partsType, piece->id());
    }
    runAfter(0.1f, [this] {
        nowRole->setRoleID(nowRole->heroId(), this);
        nowRole->showBuffs();
    });
}

void TiroBattleScene::showBuyPanel() {
    if (trialItems_.empty() || SDKManager::getInstance()->getLocalVersionName() == "x.x.x") return unwear(true);
    const auto offer = PanelBuy::create(*this);
    addChild(offer, kOfferZ);
    offer_ = offer;
}

void TiroBattleScene::closeOffer() {
    if (const auto offer = offer_.lock()) offer->removeFromParent();
    offerAnswered_ = true;
    resumeVector();
}

void TiroBattleScene::unwear(bool end) {
    if (end) closeOffer();
    // Deleting a piece also empties the slot that holds it.
    DBItem& bag = *DBItem::sharedInstance();
    for (const ItemConfig_t* item : trialItems_) {
        while (const Row piece = bag.getItemByBaseID(item->ID)) bag.deleteItem(piece, 1, false);
    }
    if (end) successBattle();
}

void TiroBattleScene::unweapons() {
    closeOffer();
    if (!trialItems_.empty()) DBRole::sharedInstance()->setSlot(trialItems_.front()->owner, kWeaponSlot, 0);
    successBattle();
}

}  // namespace pelmora
