/*
 * Offers a revive for crystals once the heroes have fallen. Giving up fails the battle; paying
 * goes through buyRevive, which brings the heroes back through the battle.
 */
#include "battle/hud/BattleMenuResur.h"

#include "battle/scenes/BattleSceneBase.h"
#include "config/ItemIds.h"
#include "db/Bag.h"
#include "shell/services/SDKManager.h"

using namespace engine;

namespace pelmora {

namespace {

enum Tag { kGiveUp = 3, kRevive = 4, kPriceText = 11 };
// The label, the charge and the purchase report all read this one price, so they cannot disagree.
constexpr int kRevivePrice = 8;  // crystals

}  // namespace

Ref<BattleMenuResur> BattleMenuResur::create(BattleSceneBase& battle) {
    return make<BattleMenuResur>(battle);
}

BattleMenuResur::BattleMenuResur(BattleSceneBase& battle)
    : UIBase(PanelId::BattleMenuResur, "UINode/Battle/menu/BattleMenuResur.csb"), battle_(battle) {}

bool BattleMenuResur::init() {
    if (!UIBase::init()) return false;
    setBlackBG(false);
    root().need<Label>(kPriceText).setText(std::to_string(kRevivePrice));
    return true;
}

void BattleMenuResur::buttonClick(Button& sender, TouchEvent) {
    if (sender.tag() == kGiveUp) battle_.faildBattle();
    if (sender.tag() == kRevive) buyRevive();
}

void BattleMenuResur::buyRevive() {
    // The crystals go first: if they cannot be taken, nothing is reported, nobody is revived and
    // the menu's choice stays open.
    if (!removeItemsFromBag({{kCrystalItem, {kCrystalItem, GInt(kRevivePrice)}}}, true)) return;
    SDKManager::getInstance()->onPurchase("resurrection", "1", std::to_string(kRevivePrice));
    battle_.hpZeroReborn();
}

}  // namespace pelmora
