/*
 * Fills the tower panel from the saved floor number and the tower's settings, and starts the
 * battle. openLayer rebuilds the panel in order: reset price, stage texts, floor. A reset
 * therefore just writes the saved floor back and calls openLayer again. stage_ is what the battle
 * scene receives, while floor_ feeds the boss, drops and suggested heroes; either can be null, so
 * their users test them first.
 */
#include "screens/LayerFloorPoint.h"

#include <algorithm>

#include "config/Notices.h"
#include "config/ShellLink.h"
#include "config/tables/CopyConfig.h"
#include "config/tables/FloorPointConfig.h"
#include "config/tables/LanguageConfig.h"
#include "db/Bag.h"
#include "db/records/DBFloorPoint.h"
#include "engine/scene/Sprite.h"
#include "screens/LayerButtonTips.h"
#include "screens/LayerPracticeDayDesc.h"
#include "screens/widgets/Briefing.h"
#include "screens/widgets/CostSlots.h"
#include "shell/GameManager.h"
#include "shell/widgets/PersonStandyNode.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kTopFloor = 72;
constexpr int kPaidResetDialog = 1;

const FloorPoint_t& towerSettings() {
    return FloorPointConfig::sharedInstance()->settings();
}

}  // namespace

LayerFloorPoint::LayerFloorPoint() : UIBase(PanelId::FloorPoint, "UINode/Community/LayerFloorPoint.csb") {}

bool LayerFloorPoint::init() {
    if (!UIBase::init()) return false;
    setBlackBG(true);
    // The notice can arrive before openLayer has found a floor, which is why roleLockRefresh tests
    // floor_.
    observe(notice::kHeroUnlocked, [this](const Payload&) { roleLockRefresh(); });
    boss_ = &root().need("roleNode").add<PersonStandyNode>();
    boss_->setScale(0.8f);
    return true;
}

void LayerFloorPoint::openLayer(int) {
    showResetPrice();
    stage_ = CopyConfig::sharedInstance()->getSpecialStage(SpecialBattle::Tower);
    if (!stage_) return;
    root().need<Text>("pointNameText").setText(word(stage_->name));
    root().need<Text>("pointDescText").setText(word(stage_->desc));
    showFloor();
}

void LayerFloorPoint::showResetPrice() {
    const bool free = DBFloorPoint::sharedInstance()->getReset() >= 1;
    root().need("freeText").setVisible(free);
    Text& price = root().need<Text>("needNum");
    price.setVisible(!free);
    showFirstCost(towerSettings().resetNeedItem, price.need<Sprite>("needItem"), price);
}

void LayerFloorPoint::showFloor() {
    const FloorPointConfig& tower = *FloorPointConfig::sharedInstance();
    // A saved 0, as a reset leaves it, counts as floor 1, and on floor 1 the reset button is off.
    const int number = std::max(DBFloorPoint::sharedInstance()->getNowFloor(), 1);
    // Past the top the label stays put: a saved 73 still reads 72.
    root().need<Text>("floorNum").setText(std::to_string(std::min(number, kTopFloor)));
    root().need<Button>("resetBtn").setEnabled(number != 1);

    floor_ = tower.getFloorWave(number);
    // The button and AllKillImg must be set before the fallback below refills floor_. With no wave
    // for this number there is nothing to enter, and the last floor's boss and drops are shown
    // instead.
    root().need<Button>("enterBtn").setEnabled(floor_ != nullptr);
    root().need("AllKillImg").setVisible(!floor_);
    if (!floor_) floor_ = tower.getFloorWave(tower.floorCount());
    if (!floor_) return;

    showBoss(root(), *boss_, floor_->bossID);
    root().need<Text>("suggestAbilityText").setText(std::to_string(floor_->suggestAbility));
    showDrops(root(), floor_->dropItem);
    roleLockRefresh();
}

void LayerFloorPoint::roleLockRefresh() {
    if (floor_) showSuggestedHeroes(root(), floor_->suggestHero);
}

void LayerFloorPoint::buttonClick(Button& sender, TouchEvent) {
    if (sender.name() == "enterBtn") {
        if (stage_) GameManager::sharedInstance()->replaceScene(KSceneType::Battle, stage_);
    } else if (sender.name() == "resetBtn") {
        resetTower();
    } else if (sender.name() == "guizeBtn") {
        LayerPracticeDayDesc::show(word(towerSettings().guize));
    } else {
        answerSuggestedHero(sender);
    }
}

void LayerFloorPoint::resetTower() {
    auto& tower = *DBFloorPoint::sharedInstance();
    // Free resets are used up first; the dialog comes up only when none is left.
    if (tower.getReset() < 1) return confirmPaidReset();
    tower.setReset(tower.getReset() - 1);
    returnToFirstFloor();
}

void LayerFloorPoint::confirmPaidReset() {
    if (!checkBagEnoughItems(towerSettings().resetNeedItem, true)) return;
    LayerButtonTips::ask(kPaidResetDialog, [panel = Weak<LayerFloorPoint>(refTo(this))] {
        // The panel may be gone by the time the player answers. It is tested before the bag is
        // touched, so a closed panel costs nothing, and the floor goes back only if the items
        // could be removed.
        const auto self = panel.lock();
        if (self && removeItemsFromBag(towerSettings().resetNeedItem, true)) self->returnToFirstFloor();
    });
}

void LayerFloorPoint::returnToFirstFloor() {
    DBFloorPoint::sharedInstance()->setNowFloor(0);
    openLayer(0);
    shellLink().showTip(word("reset success"));
}

}  // namespace pelmora
