/*
 * Throws the coin out in a burst of half a second, then steers it to the hero and removes it on
 * touch. Nothing is credited to the battle on the way.
 */
#include "battle/loot/DropSpriteMoveHero.h"

#include "battle/BattleUtil.h"
#include "battle/fighters/RoleSprite.h"
#include "battle/scenes/BattleSceneBase.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace pelmora {

namespace {
constexpr float kFlightSpeed = 900;  // points a second
}

void DropSpriteMoveHero::setItem(const ItemConfig_t& item, int count, BattleSceneBase* battle) {
    showItem(item, count, battle);
    arrived_ = false;
    const int dx = randomBetween(-250, 250);
    const int dy = randomBetween(80, 250);
    // The burst and update both move this node, so update holds off until the flag is set at the
    // burst's end.
    run(act::sequence(act::moveBy(0.5f, Vec2(dx, dy), Ease::BackOut), act::call([this] { arrived_ = true; })));
    icon_->run(act::rotateBy(0.8f, 360));
}

void DropSpriteMoveHero::update(float dt) {
    if (removed_ || !arrived_ || !battle().isSpecial(SpecialBattle::MoneyTree)) return;
    const RoleSprite& hero = *battle().nowRole;
    // Aims at the top of the hero's body, read afresh each step so that the coin follows a moving
    // hero.
    setPosition(stepToward(position(), hero.position() + Vec2(0, hero.bodyRect.height), kFlightSpeed * dt));
    if (!touchesHero()) return;
    removed_ = true;
    showPickUp("snd_yqsgold");
}

}  // namespace pelmora
