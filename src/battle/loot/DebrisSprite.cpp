/*
 * Throws a spinning picture into the air, lets it bounce and fades it out once it rests. setSprite
 * starts a flight, and update moves it until the fade takes over.
 */
#include "battle/loot/DebrisSprite.h"

#include "battle/BattleUtil.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace pelmora {

bool DebrisSprite::init() {
    picture_ = &add<Sprite>();
    gravity = -1.75f;
    elasticityDown = {0.5f, 15};
    elasticitySide = {0.5f, 3};
    return true;
}

void DebrisSprite::setSprite(const std::string& frameName, BattleSceneBase* battle) {
    // A fade left from an earlier flight would otherwise go on and remove the reused node.
    stopAllActions();
    setOpacity(255);
    speed.x = static_cast<float>(roll(16) - 8);
    speed.y = static_cast<float>(roll(25) + 25);
    fading_ = removed_ = false;
    picture_->setImage(frameName);
    picture_->setY(picture_->size().height / 2);
    picture_->run(spin(2, randomSign()));
    setNodeInfo({-30, 30, 60, 60}, position(), battle);
}

void DebrisSprite::update(float dt) {
    if (removed_ || fading_) return;
    updatePos(dt);
    // While bounceOffGround returns true the flight goes on; the first landing without a bounce
    // starts the fade, and fading_ keeps it from starting again.
    if (!onLand || bounceOffGround()) return;

    fading_ = true;
    speed = {0, 0};
    picture_->stopAllActions();
    run(act::sequence(act::fadeOut(0.5f), act::call([this] { setRemoveSelf(); })));
}

}  // namespace pelmora
