/*
 * Shows the lent set with a running countdown and passes the player's answer to the battle. Giving
 * back and running out of time both end in unwear(true), a paid order in unweapons(), and either
 * of these moves the battle on to its result.
 */
#include "battle/modes/PanelBuy.h"

#include "battle/modes/TiroBattleScene.h"
#include "config/tables/GiftbagConfig.h"
#include "config/tables/LanguageConfig.h"
#include "db/Bag.h"
#include "shell/widgets/ItemIcon.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kGiveBackTag = 1;
constexpr int kKeepTag = 2;
constexpr int kCountdownTag = 3;
// Shares its number with the give-back button, but is looked up only under the countdown node.
constexpr int kCountdownTextTag = 1;
constexpr int kFirstCellTag = 30;
constexpr int kCellNameTag = 2;
constexpr const char* kTimerKey = "PanelBuy_time";

}  // namespace

void addTrialIcon(Node& cell, const ItemConfig_t& item) {
    ItemIcon& icon = cell.add<ItemIcon>();
    icon.setItemConfigID(item.ID);
    icon.setScale(ItemIcon::kSmallScale);
    icon.setPosition(cell.size().centre());
    icon.clickable = false;
}

PanelBuy::PanelBuy(TiroBattleScene& battle)
    : UIBase(PanelId::PanelBuy, "UINode/Battle/BattleTiroBuy.csb"), battle_(battle) {}

bool PanelBuy::init() {
    if (!UIBase::init()) return false;
    setBlackBG(true);
    for (int tag = kFirstCellTag; const ItemConfig_t* item : battle_.trialItems()) {
        Node& cell = root().need(tag++);
        cell.need<Text>(kCellNameTag).setText(word(item->name));
        addTrialIcon(cell, *item);
    }
    root().need(kCountdownTag).run(act::forever(act::sequence(act::scaleTo(0.5f, 1), act::scaleTo(0.3f, 0.7f))));
    every(kTimerKey, 1, [this](float) { countDown(); });
    // Called once by hand so that the text is right from the start: it shows 9 at once and reaches
    // 0 on the ninth tick.
    countDown();
    return true;
}

void PanelBuy::countDown() {
    root().need(kCountdownTag).need<Text>(kCountdownTextTag).setText(std::to_string(--countdown_));
    if (countdown_ > 0) return;
    stopTimer(kTimerKey);
    closeBtnClick();
    battle_.unwear(true);
}

void PanelBuy::buttonClick(Button& sender, TouchEvent) {
    if (sender.tag() == kGiveBackTag) {
        // The battle removes this panel inside the call, so no member is used after it.
        battle_.unwear(true);
        reportTutorial("xuzhanBoss_libao", "0");
    } else if (sender.tag() == kKeepTag) {
        keep();
    }
}

void PanelBuy::keep() {
    // Stopped before ordering, or the countdown could take the set back while the order is open.
    stopTimer(kTimerKey);
    const GiftbagConfig& offers = *GiftbagConfig::getInstance();
    const Giftbag_t* bag = offers.sc().getGiftbag();
    if (!bag) return;
    offers.buyOrderGiftbag(bag, [&](const std::string& answer) {
        if (answer != kOrderPaid) return;
        bag->save();
        addItemsToBag(bag->item, true);
        closeBtnClick();
        // Not unwear(), which would delete every piece with a trial item's id, even one just
        // bought.
        battle_.unweapons();
        reportTutorial("xuzhanBoss_libao", "1");
    });
}

}  // namespace pelmora
