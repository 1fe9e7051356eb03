/*
 * Narrows the offers of ShopPanel to one hero. hero_ drives both the filter in lists and the
 * selection in the hero list, so a change of hero has to update the selection and set the current
 * category again. init chooses the first hero before it hands over the categories, so the filter
 * already has an id to compare with.
 */
#include "screens/LayerShopEquip.h"

#include "config/tables/GiftbagConfig.h"
#include "config/tables/MonsterConfig.h"
#include "config/tables/ShopItemConfig.h"
#include "screens/LayerGiftbag.h"

namespace pelmora {
using namespace engine;

LayerShopEquip::LayerShopEquip()
    : ShopPanel(PanelId::ShopEquip, "UINode/Community/LayerShopEquip.csb", "LayerShopEquip_RefreshView") {
    s_instance = this;
}

LayerShopEquip::~LayerShopEquip() {
    if (s_instance == this) s_instance = nullptr;
}

bool LayerShopEquip::init() {
    if (!ShopPanel::init()) return false;
    const MonsterMap& heroes = MonsterConfig::sharedInstance()->heroes();
    if (!heroes.empty()) hero_ = heroes.begin()->first;
    setCategories(ShopItemConfig::getInstance()->categories());

    ScrollView& list = root().need<ScrollView>("sv_role");
    heroList_.fill(list);
    addAllTouchEvent(list);
    refreshSelectBtn();
    return true;
}

void LayerShopEquip::onEnter() {
    ShopPanel::onEnter();
    LayerGiftbag::OpenGift(GiftbagConfig::getInstance()->getGiftbag_Equipment());
}

void LayerShopEquip::buttonClick(Button& sender, TouchEvent event) {
    ShopPanel::buttonClick(sender, event);
    const int chosen = HeroList::chosenBy(sender, *this);
    // Tapping the hero already shown stops here, which saves rebuilding the same list.
    if (chosen == 0 || chosen == hero_) return;
    hero_ = chosen;
    refreshSelectBtn();
    if (category()) setTable(*category());
}

}  // namespace pelmora
