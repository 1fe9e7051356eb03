/*
 * Shared groundwork for loot on the map. The icon is made once in init, and showItem points it at
 * another item, so the same node can serve again. Subclasses decide when the hero has the drop,
 * then call showPickUp and useOnHero. The result of useOnHero tells them whether the item was
 * spent on the spot or still has to be handed over.
 */
#include "battle/loot/DropBase.h"

#include "battle/BattleUtil.h"
#include "battle/fighters/RoleSprite.h"
#include "battle/scenes/BattleSceneBase.h"
#include "config/ShellLink.h"
#include "config/tables/ItemConfig.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "config/values/Arithmetic.h"
#include "engine/scene/Sprite.h"
#include "shell/UIAnimationCache.h"
#include "shell/services/AudioResource.h"

using namespace engine;

namespace pelmora {

namespace {
constexpr Rect kDropBody{-40, 0, 80, 80};
}

bool DropBase::init() {
    icon_ = &add<Sprite>();
    icon_->setTag(100);
    return true;
}

void DropBase::showItem(const ItemConfig_t& item, int count, BattleSceneBase* battle) {
    item_ = &item;
    count_ = count;
    // Clears what the last use left behind. With removed_ still true, the subclasses' update would
    // return at once.
    removed_ = onLand = false;
    icon_->setImage(resource(item.icon));
    icon_->setRotation(0);
    setNodeInfo(kDropBody, position(), battle);
}

void DropBase::standIconOnGround() {
    icon_->setY(icon_->size().height / 2 - 20);
}

bool DropBase::touchesHero() const {
    // The icon's box is in the drop's own space, so it is shifted by the drop's position before
    // the two are compared.
    return icon_->box().movedBy(position()).intersects(battle().nowRole->getBehitRect());
}

void DropBase::showPickUp(std::string_view sound) {
    playSound(sound);
    Sprite* sparkle = UIAnimationCache::createInstance()->playAniByNode(kPickUpAnimation, false, *parent());
    if (!sparkle) return;
    sparkle->setPosition(position());
    sparkle->setScale(0.7f);
    sparkle->setOpacity(180);
}

bool DropBase::isKeepsake() const {
    return item_->type != kItemType::Pickup;
}

bool DropBase::useOnHero() {
    if (isKeepsake() || item_->pickup != "use") return false;
    shellLink().showRichTip({{word(item_->desc), item_->qualityColor()}}, nullptr);

    RoleSprite& hero = *battle().nowRole;
    const int amount = item_->num.getInt();
    if (item_->use == "AddAngry") {
        hero.addAngry(cappedProduct(count_, amount));
    } else if (item_->use == "AddHP") {
        hero.changeHP(perMille(hero.maxHealth(), cappedProduct(count_, amount)), false);
    } else if (item_->use == "AddBuff") {
        // The count plays no part for a buff, unlike the two cases above.
        hero.addBuff(item_->attrMap, amount);
    }
    return true;
}

}  // namespace pelmora
