/*
 * Fills the shell's screen table with the functions that create panels, tips and battles, so that
 * shell code can open them by id without including their classes. Nothing is created here: the
 * table stores functions and small lambdas, which run when a screen is asked for. Three helpers
 * write separate groups of entries into the same table. GameApplication::start registers them
 * before it runs the first scene, and a new screen needs its entry here to be found by its id.
 */
#include "app/Screens.h"

#include "battle/modes/CollectGoldBattleScene.h"
#include "battle/modes/DemoBattleScene.h"
#include "battle/modes/ElitelevelBattleScene.h"
#include "battle/modes/EndlessKillingBattleScene.h"
#include "battle/modes/FloorBattleScene.h"
#include "battle/modes/TiroBattleScene.h"
#include "battle/modes/YqsBattleScene.h"
#include "battle/scenes/BattleScene.h"
#include "screens/LayerAchievement.h"
#include "screens/LayerButtonTips.h"
#include "screens/LayerFloorPoint.h"
#include "screens/LayerGiftbag.h"
#include "screens/LayerGoToBuy.h"
#include "screens/LayerLiBao.h"
#include "screens/LayerPoint.h"
#include "screens/LayerPointDesc.h"
#include "screens/LayerPracticeDay.h"
#include "screens/LayerReCast.h"
#include "screens/LayerRole.h"
#include "screens/LayerSell.h"
#include "screens/LayerShop.h"
#include "screens/LayerShopEquip.h"
#include "screens/LayerShopProps.h"
#include "screens/LayerShopVip.h"
#include "screens/LayerSignin.h"
#include "screens/LayerSkill.h"
#include "screens/LayerSkillDesc.h"
#include "screens/LayerSoundSet.h"
#include "screens/LayerStrengthen.h"
#include "shell/ScreenTable.h"

namespace pelmora {
namespace {

void registerPanels(ScreenTable& table) {
    // The cast is unchecked, so the dialog passed in must be a LayerButtonTips, the type
    // registered below under PanelId::ButtonTips. Any other UIBase would be undefined behaviour.
    table.setConfirmAction = [](UIBase& dialog, std::function<void()> action) {
        static_cast<LayerButtonTips&>(dialog).setConfirmCallback(std::move(action));
    };
    // The map counts as open for as long as LayerPoint's instance pointer is set, so this reads
    // the state at each call and not at registration.
    table.isStageMapOpen = [] { return LayerPoint::s_instance != nullptr; };
    table.tipPoint = LayerPoint::tipPoint;
    // A row's first function creates the panel. The second, where there is one, is a check that
    // can be asked without opening the panel, as checkRedDot is in other rows. Rows with a single
    // function leave that place at its default.
    table.panels[PanelId::Point] = {LayerPoint::create, LayerPoint::hasStagesLeft};
    table.panels[PanelId::FloorPoint] = {LayerFloorPoint::create};
    table.panels[PanelId::PracticeDay] = {LayerPracticeDay::create, LayerPracticeDay::checkRedDot};
    table.panels[PanelId::PointDesc] = {LayerPointDesc::create};
    table.panels[PanelId::Role] = {LayerRole::create, LayerRole::checkRedDot};
    table.panels[PanelId::Skill] = {LayerSkill::create, LayerSkill::checkRedDot};
    table.panels[PanelId::Strengthen] = {LayerStrengthen::create, LayerStrengthen::checkRedDot};
    table.panels[PanelId::ReCast] = {LayerReCast::create};
    table.panels[PanelId::Sell] = {LayerSell::create};
    table.panels[PanelId::SoundSet] = {LayerSoundSet::create};
    // These two go into tipsLayers, not panels, so a lookup of their ids among the panels won't
    // find what is registered here.
    table.tipsLayers[PanelId::SkillDesc] = {LayerSkillDesc::create};
    table.tipsLayers[PanelId::ButtonTips] = {LayerButtonTips::create};
}

void registerShops(ScreenTable& table) {
    table.panels[PanelId::Shop] = {LayerShop::create};
    table.panels[PanelId::GoToBuy] = {LayerGoToBuy::create};
    table.panels[PanelId::ShopEquip] = {LayerShopEquip::create};
    table.panels[PanelId::ShopProps] = {LayerShopProps::create};
    table.panels[PanelId::LiBao] = {LayerLiBao::create};
    table.panels[PanelId::Signin] = {LayerSignin::create};
    table.panels[PanelId::Achievement] = {LayerAchievement::create, LayerAchievement::checkRedDot};
    table.panels[PanelId::ShopVip] = {LayerShopVip::create, LayerShopVip::checkRedDot};
    // The online reward has a check of its own beside the one in the ShopVip row, so it can be
    // asked about separately.
    table.hasOnlineReward = LayerShopVip::checkRedDotOnlineRewards;
    // The lambda drops whatever create returns: callers hand over a bag and get nothing back.
    // Unlike the panels, this screen has no id and is reached only through this entry.
    table.showGiftbag = [](const Giftbag_t* bag) { LayerGiftbag::create(bag); };
    table.openGift = [](const Giftbag_t* bag) { LayerGiftbag::OpenGift(bag); };
}

void registerBattles(ScreenTable& table) {
    // The campaign has one slot of its own, while the other battles are picked by their
    // SpecialBattle key.
    table.campaignBattle = BattleScene::create;
    table.specialBattles[SpecialBattle::Tutorial] = TiroBattleScene::create;
    // Keys and class names don't always match: Tower starts FloorBattleScene, and GoldRain starts
    // CollectGoldBattleScene. A changed key has to be followed here as well.
    table.specialBattles[SpecialBattle::Tower] = FloorBattleScene::create;
    table.specialBattles[SpecialBattle::MoneyTree] = YqsBattleScene::create;
    table.specialBattles[SpecialBattle::GoldRain] = CollectGoldBattleScene::create;
    table.specialBattles[SpecialBattle::Endless] = EndlessKillingBattleScene::create;
    table.specialBattles[SpecialBattle::Elite] = ElitelevelBattleScene::create;
    table.specialBattles[SpecialBattle::Demo] = DemoBattleScene::create;
}

}  // namespace

void registerScreens() {
    registerPanels(screenTable());
    registerShops(screenTable());
    registerBattles(screenTable());
}

}  // namespace pelmora
