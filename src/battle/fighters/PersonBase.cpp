// A fighter's body: its layers, its boxes and the order of its frame.
#include "battle/fighters/PersonBase.h"

#include <algorithm>

#include "battle/BattleUtil.h"
#include "battle/hud/BattleHPBar.h"
#include "battle/scenes/BattleSceneBase.h"
#include "config/tables/PersonConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "config/tables/StageObjects.h"
#include "config/tables/UnitConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace pelmora {

namespace {

unsigned nextSerial() {
    // Numbers start at 1 and are not handed out again short of overflow, so a listed serial cannot
    // come to mean a later fighter, as a stale pointer could.
    static unsigned last = 0;
    return ++last;
}

}  // namespace

PersonBase::PersonBase() : serial_(nextSerial()) {}

template <class Visit>
void PersonBase::forEachLayer(Visit visit) {
    // All three are null before the first build, and parts and effects may stay so.
    for (Layout* layer : {body_, parts_, effectLayer_}) {
        if (layer) visit(*layer);
    }
}

bool PersonBase::setPersonID(int personID, KUnitType kind, KCampType side, BattleSceneBase* battle) {
    const Person_t* person = PersonConfig::sharedInstance()->getPersonConfig(personID);
    // Nothing in the body has changed yet, so a failed lookup leaves an earlier one in place.
    if (!person) {
        logMissing("body", std::to_string(personID));
        return false;
    }
    personID_ = personID;
    person_ = person;
    kind_ = kind;
    side_ = side;
    activeAttrs_ = {};

    canBeHit_ = person->unBeHit == 0;
    jumpSpeed_ = person->jumpSpeed;
    runSpeed_ = person->runSpeed;
    elasticitySide = person->elasticitySide;
    elasticityDown = person->elasticityDown;
    gravity = -person->gravity;
    setNodeInfo(person->bodySize, position(), battle);
    figureWidth = person->figureWidth * drawScale_;

    // The order matters: standing plays an animation on the new layers, and these must then be
    // given the fighter's scale and facing, because setUnitFlipX does nothing when the side stays
    // the same.
    buildLayers();
    forcedActionStandy();
    mirrorLayers();
    return true;
}

void PersonBase::buildLayers() {
    forEachLayer([](Layout& layer) { layer.removeFromParent(); });

    const std::string parts = partsPath_.empty() ? resource(person_->filePath_parts) : partsPath_;
    body_ = addLayer(resource(person_->filePath));
    // A transformed fighter has no parts layer. The extension is added here, so partsPath_ must
    // come without it.
    parts_ = transformed_ || parts.empty() ? nullptr : addLayer(parts + ".csb");
    effectLayer_ = person_->filePath_tx.empty() ? nullptr : addLayer(resource(person_->filePath_tx));

    // Only the body's timeline reports back. The other layers play the same animations, and
    // listening to them too would end an action more than once.
    body_->timeline().onLastFrame([this] { LastFrameCallBack(); });
    body_->timeline().onEvent([this](const std::string& event, Node& source) { FrameEventCallBack(event, source); });
    attackRectNode_ = body_->child("attackRectNode");
    behitRectNode_ = body_->child("behitRectNode");
    for (Node* box : {attackRectNode_, behitRectNode_}) {
        if (box) box->setVisible(false);
    }
}

Layout* PersonBase::addLayer(const std::string& path) {
    auto& layer = add<Layout>(path);
    // A layer built during a pause must not start to move on its own.
    layer.setPaused(isPaused());
    return &layer;
}

bool PersonBase::buildFrom(const UnitConfig_t& config, KUnitType kind, KCampType side, BattleSceneBase* battle) {
    // The scale has to be known before setPersonID sizes the body, while colours need the layers
    // that it builds.
    drawScale_ = config.scale;
    superArmor_ = config.superArmor;
    if (!setPersonID(config.personID, kind, side, battle)) return false;
    setColours(config.setColor, config.setColor, config.hueColor);
    return true;
}

void PersonBase::setColours(Color body, Color parts, float effectHue) {
    body_->setTint(body);
    if (parts_) parts_->setTint(parts);
    if (effectLayer_) effectLayer_->setHue(effectHue);
}

void PersonBase::setFootCircle(const UnitConfig_t& config, std::string_view picture) {
    if (footCircle_) footCircle_->removeFromParent();
    footCircle_ = nullptr;
    // footCirt holds the ring's scale in x and its hue in y. A negative hue means no ring, and an
    // earlier one is gone by then.
    const float hue = config.footCirt.y;
    if (hue < 0) return;

    // The ring turns inside a flattened holder, so that it seems to lie on the ground.
    footCircle_ = &add();
    footCircle_->setZ(-1);
    footCircle_->setY(5);
    footCircle_->setScaleY(0.3f);
    auto& ring = footCircle_->add<Sprite>(resource(picture));
    ring.setHue(hue);
    ring.setScale(config.footCirt.x);
    ring.setOpacity(200);
    ring.run(spin(1.5f));
}

void PersonBase::updateFootCircle() {
    if (footCircle_) footCircle_->setVisible(onLand);
}

void PersonBase::setBaseAttrs(const AttrMap& attributes) {
    baseAttrs_ = attributes;
    // health() reads the map stored just above, so the "hp" passed in becomes both present and
    // maximum health: 500 gives 500 of 500.
    maxHealth_.setInt(health());
}

BattleHPBar& PersonBase::addHPBar() {
    if (hpBar_) hpBar_->removeFromParent();
    // Side, body box and maximum health are read here, so setPersonID and setBaseAttrs come first.
    const auto bar = BattleHPBar::create(side_, maxHealth());
    bar->setY(bodyRect.maxY());
    addChild(bar, 1);
    hpBar_ = bar.get();
    return *bar;
}

void PersonBase::clear() {
    baseAttrs_ = activeAttrs_ = transformAttrs_ = {};
    buffs_.clear();
    skillLevels_.clear();
    // The nodes must go while effects_ still names them.
    for (const auto& [effect, seconds] : effects_) removeStatusNode(effect);
    effects_.clear();
    // The action state is left alone: a fighter in ACTION_DIE still counts as dead until that
    // state changes.
    actionLocked_ = frozen_ = fallen_ = false;
}

void PersonBase::postNotice(std::string_view notice) {
    notifications().post(notice, this);
}

void PersonBase::updatePerson(float dt) {
    followSlowMotion();
    // Movement comes before updateAction, whose changes of state rest on onLand and speed.y.
    updatePos(dt);
    updateMove(dt);
    updateAttack(dt);
    updateAction(dt);
    updateSkillEffect(dt);
    updateBuff(dt);
    updateEffect(dt);
}

void PersonBase::followSlowMotion() {
    // A frozen fighter's timelines stand still at pace 0, so its action cannot reach the last
    // frame until it thaws.
    const float pace = frozen_ ? 0 : battle().getNowSlowNum();
    forEachLayer([pace](Layout& layer) { layer.timeline().setSpeed(pace); });
}

void PersonBase::allActionPlay(const std::string& animation, bool loop) {
    const Loop looping = loop ? Loop::Yes : Loop::No;
    forEachLayer([&](Layout& layer) { layer.timeline().play(animation, looping); });
}

void PersonBase::setUnitFlipX(bool left) {
    // This relies on the order of KActionType: states up to this one turn freely, later ones only
    // when the action allows it. Hero-like fighters may thus also turn during ACTION_ATTACK.
    const KActionType lastFreeState = fightsLikeHero() ? ACTION_ATTACK : ACTION_JUMP_DOWN;
    if (left == facesLeft_ || (action_ > lastFreeState && !mayTurnMidAction())) return;
    turn(left);
    mirrorLayers();
}

void PersonBase::turn(bool left) {
    facesLeft_ = left;
    // Motion keeps its sense relative to the facing: a fighter moving forward at 5 goes on forward
    // at -5 after turning left.
    speed.x = -speed.x;
    speedAdd.x = -speedAdd.x;
}

void PersonBase::mirrorLayers() {
    forEachLayer([this](Layout& layer) { layer.setScale({drawScale_ * forward(), drawScale_}); });
}

Rect PersonBase::landRectOf(const Node* rectNode) const {
    if (!rectNode) return {};
    const Rect box = rectNode->box();
    // Facing left mirrors the box about the fighter, so its right edge becomes the left one. A box
    // from 10 to 50, at scale 2 and position 300, covers 320 to 400 facing right and 200 to 280
    // facing left.
    const Vec2 corner{facesLeft_ ? -box.maxX() : box.minX(), box.minY()};
    return Rect::of(position() + corner * drawScale_, {box.width * drawScale_, box.height * drawScale_});
}

bool PersonBase::passesThrough(const Obstacles_t& obstacle) const {
    // An obstacle lists the kinds of fighter that it lets through.
    return std::ranges::find(obstacle.monsterType, kind_) != obstacle.monsterType.end();
}

}  // namespace pelmora
