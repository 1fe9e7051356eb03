/*
 * Lowers the drop by a fixed distance per update until it lands and is lost, or touches the hero
 * and is picked up. In the gold rain a keepsake's count goes to the score and pops up as a number;
 * in other battles it goes to the battle's pickUp.
 */
#include "battle/loot/DropSpriteDown.h"

#include "battle/BattleUtil.h"
#include "battle/scenes/BattleSceneBase.h"
#include "battle/world/ObstaclesManager.h"
#include "config/tables/ItemConfig.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Digits.h"

using namespace engine;

namespace pelmora {

namespace {

constexpr float kFallPerFrame = 5;
constexpr int kScoreZ = 99999;

}  // namespace

void DropSpriteDown::setItem(const ItemConfig_t& item, int count, float iconScale, float fallFactor,
                             BattleSceneBase* battle) {
    showItem(item, count, battle);
    standIconOnGround();
    icon_->setScale(iconScale);
    fallFactor_ = fallFactor;
}

void DropSpriteDown::update(float) {
    if (removed_) return;
    const Rect before = getBodyRect_world();
    // The step ignores the frame's time and is cut to whole points: a factor of 1.5 gives 7.5, so
    // 7. A factor from 0 to just under 0.2 gives 0, and the drop hangs.
    setY(position().y - static_cast<float>(truncateToInt(kFallPerFrame * fallFactor_)));
    ObstaclesManager::sharedInstance()->getCollision(before, getBodyRect_world().origin(), *this);
    // The ground is tested first, so a drop that lands and touches the hero in the same update is
    // lost.
    if (onLand) {
        removed_ = true;
    } else if (touchesHero()) {
        removed_ = true;
        showPickUp("snd_yqsgold");
        pickUP();
    }
}

void DropSpriteDown::pickUP() {
    if (useOnHero() || !isKeepsake()) return;
    if (battle().isSpecial(SpecialBattle::GoldRain)) {
        battle().setScore(count());
        showScore();
    } else {
        battle().pickUp(item().ID, count());
    }
}

void DropSpriteDown::showScore() {
    // Added to the parent, not to this drop, so that the number outlives the drop, which is
    // already marked as removed.
    auto& number = parent()->add();
    number.setZ(kScoreZ);
    number.setPosition(position());
    addNumberDigits(number, "AnyPublic/num/goldNum.png").setText(std::to_string(count()));
    addNumberSign(number, "AnyPublic/num/addGoldNum.png");
    number.run(act::sequence(popAndDrift(), act::removeSelf()));
}

}  // namespace pelmora
