/*
 * Takes a drop from its appearance to a counter of the HUD, one update at a time. With bounce it
 * is sprayed up and collects itself once at rest; without, it stays put until the hero touches it.
 * The flags pickable_, atRest_ and collected_ choose what each update does, and removed_ ends it.
 * The name label hangs in a layer of the battle, not under the drop, so it has to be moved and
 * hidden separately.
 */
#include "battle/loot/DropSprite.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleUtil.h"
#include "battle/hud/BattleProgress.h"
#include "battle/hud/BattleUI.h"
#include "battle/scenes/BattleSceneBase.h"
#include "config/ItemIds.h"
#include "config/tables/ItemConfig.h"
#include "config/tables/LanguageConfig.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace pelmora {

namespace {

constexpr float kFlightSpeed = 1100;  // points a second
constexpr float kArrivalDistance = 20;
// The name floats over the map with no backing, so its outline is bolder than a panel's.
constexpr float kNameOutline = 3;

}  // namespace

void DropSprite::setItem(const ItemConfig_t& item, int count, BattleSceneBase* battle, bool bounce) {
    // Comes first, because standIconOnGround measures the new image and showName reads the new
    // item.
    showItem(item, count, battle);
    collected_ = atRest_ = false;
    pickable_ = !bounce;
    bouncing_ = bounce;
    standIconOnGround();
    icon_->setScale(0.7f);
    showName();
    if (bounce) spray();
}

void DropSprite::showName() {
    // Gold goes without a name, so a label left from an earlier item is hidden and not refilled.
    if (name_) name_->setVisible(item().ID != kGoldItem);
    if (item().ID == kGoldItem) return;
    if (!name_) {
        name_ = make<Label>("", 23.0f);
        name_->setOutline(kBlack, kNameOutline);
    }
    if (Node& layer = battle().dropNameLayer(); name_->parent() != &layer) layer.addChild(name_);
    name_->setColor(item().qualityColor());
    name_->setText(word(item().name));
    followDrop();
}

void DropSprite::onExit() {
    DropBase::onExit();
    // The label is no child of the drop and would stay on view after the drop has left.
    if (name_) name_->setVisible(false);
}

void DropSprite::followDrop() {
    if (!name_->parent()) return;
    const Node& layer = *name_->parent();
    name_->setPosition(layer.toLocal(toWorld({0, icon_->size().height - 25})));
}

void DropSprite::spray() {
    gravity = -2;
    elasticityDown = {0.7f, 10};
    elasticitySide = {0.5f, 3};
    speed.x = static_cast<float>(roll(14) - 7);
    speed.y = static_cast<float>(roll(20) + 20);
    icon_->run(spin(2, randomSign()));
}

void DropSprite::update(float dt) {
    if (removed_) return;
    if (collected_) {
        flyToCounter(dt);
        return;
    }
    if (bouncing_) bounce(dt);
    if (atRest_ || (pickable_ && touchesHero())) collect();
    // Still needed on the step that collects: it hides the name, and later steps return above
    // before they get here.
    placeName();
}

void DropSprite::placeName() {
    if (!name_ || item().ID == kGoldItem) return;
    // A drop that bounces off near the window's edge keeps its name in view, slid along above it.
    followDrop();
    const Rect box = name_->toWorldTransform().apply(name_->inkBox());
    const float window = windowSize().width;
    // A box from -12 to 80 slides 12 to the right. In a window 1000 wide, one that ends at 1030
    // slides 30 to the left. If both edges stick out, the left one decides.
    const float slide = box.minX() < 0 ? -box.minX() : std::min(0.0f, window - box.maxX());
    const Node& layer = name_->parent() ? *name_->parent() : *this;
    // The slide is in world points, so the position goes to world space, is shifted, and comes
    // back to the layer's space.
    if (slide != 0) name_->setX(layer.toLocal(layer.toWorld(name_->position()) + Vec2(slide, 0)).x);
    // Once collected the drop is on its way to the HUD's counters, and its name would pass over them.
    const Rect shown = name_->worldBox();
    name_->setVisible(!collected_ && shown.maxY() < battle().battleUI->ceilingOver(shown) &&
                      !battle().coversWordsBefore(shown, *this));
}

void DropSprite::bounce(float dt) {
    updatePos(dt);
    if (onLand && !atRest_) {
        if (bounceOffGround()) {
            // Each bounce keeps 0.7 of the sideways speed and picks a side at random, so 6 becomes
            // 4.2 one way or the other.
            speed.x *= elasticityDown.x * randomSign();
        } else {
            stopRotate();
        }
    }
    // A sprayed drop can be touched only once it has begun to fall, or it would be caught as it
    // leaves the ground.
    if (speed.y < 0) pickable_ = true;
}

void DropSprite::collect() {
    collected_ = true;
    pickUP();
    // Has to precede the scaling below, since it stops every action on the icon.
    stopRotate();
    showPickUp(item().use == "AddGold" ? "snd_lvgetGold" : "snd_lvgetItem");
    if (!removed_) icon_->run(act::scaleTo(0.3f, 0.5f));
}

void DropSprite::pickUP() {
    // An item used at once is removed here and makes no flight. One that is neither used nor a
    // keepsake gives nothing, but still flies to its counter.
    if (useOnHero()) {
        removed_ = true;
    } else if (isKeepsake()) {
        battle().pickUp(item().ID, count());
    }
}

void DropSprite::stopRotate() {
    icon_->stopAllActions();
    atRest_ = true;
    speed = {0, 0};
}

void DropSprite::flyToCounter(float dt) {
    const BattleProgress& hud = *battle().battleProgress;
    // Worked out anew on each step in the parent's space, so the flight stays on course if the map
    // moves under the HUD.
    const Vec2 counter = parent()->toLocal(item().ID == kGoldItem ? hud.getConvPosGold() : hud.getConvPosBox());
    const Vec2 way = counter - position();
    if (std::hypot(way.x, way.y) <= kArrivalDistance) {
        removed_ = true;
    } else {
        setPosition(stepToward(position(), counter, kFlightSpeed * dt));
    }
}

}  // namespace pelmora
