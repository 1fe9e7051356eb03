/*
 * Shows a standing figure made of a body layer, a weapon layer and a turning circle below them.
 * Heroes and monsters both reach setPersonID through showUnit, which picks the body and tints it;
 * heroes then get their weapon from setHeroParts. Layers are reloaded only when the person or the
 * weapon's path changes.
 */
#include "shell/widgets/PersonStandyNode.h"

#include "config/tables/ItemConfig.h"
#include "config/tables/MonsterConfig.h"
#include "config/tables/PersonConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "db/records/DBRole.h"
#include "engine/scene/Sprite.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr float kPartsX = -7;

}  // namespace

bool PersonStandyNode::init() {
    Node& ground = add();
    // The squash sits on the parent while the sprite turns inside it, so the circle looks flat on
    // the ground. Squashing the sprite itself would make the oval turn.
    ground.setScaleY(0.3f);
    ground.setZ(-1);
    ground.setY(3);
    auto& circle = ground.add<Sprite>(resource("cpp_cirt1"));
    circle.setScale(1.5f);
    circle.setOpacity(200);
    circle.run(act::forever(act::rotateBy(1.5f, 360)));
    return true;
}

// The layer is passed by reference to body_ or parts_, so the loop below already sees the new one.
void PersonStandyNode::replaceLayer(Ref<Layout>& layer, const std::string& path, int z) {
    if (layer) layer->removeFromParent();
    layer = path.empty() ? nullptr : make<Layout>(path);
    addChild(layer, z);
    // Both start over, so that the weapon stays in the hand.
    for (const auto& shown : {body_, parts_}) {
        if (shown) shown->timeline().play("standy", Loop::Yes);
    }
}

void PersonStandyNode::setPersonID(int personId) {
    // Keeps the animation from starting over when the same person is set again.
    if (personId == personId_) return;
    personId_ = personId;
    const Person_t* person = PersonConfig::sharedInstance()->getPersonConfig(personId);
    replaceLayer(body_, person ? resource(person->filePath_standy) : "", 0);
}

void PersonStandyNode::setHeroParts(int heroId) {
    const ItemConfig_t* weapon = DBRole::sharedInstance()->getPartsConfig(heroId);
    const Person_t* person = PersonConfig::sharedInstance()->getPersonConfig(personId_);
    std::string path = weapon ? resource(weapon->filePath_parts) : "";
    // Without a weapon path the person's own parts are used. This reads personId_, so the person
    // must be set before the parts.
    if (path.empty() && person) path = resource(person->filePath_parts);
    if (path != partsPath_) {
        partsPath_ = path;
        replaceLayer(parts_, path.empty() ? "" : path + "_standy.csb", 1);
    }
    if (!parts_) return;
    parts_->setX(kPartsX);
    // Set even if the path is unchanged, since two weapons may share a picture and differ in
    // colour.
    parts_->setTint(weapon ? weapon->setColor : kWhite);
}

void PersonStandyNode::showUnit(const MonsterConfig_t* unit) {
    setPersonID(unit ? unit->personID : 0);
    // Likewise, units with the same person may differ in colour, so the tint does not depend on a
    // reload.
    if (body_ && unit) body_->setTint(unit->setColor);
}

void PersonStandyNode::setHeroID(int heroId) {
    showUnit(MonsterConfig::sharedInstance()->getHeroConfig(heroId));
    setHeroParts(heroId);
}

void PersonStandyNode::setMonsterID(int monsterId) {
    showUnit(MonsterConfig::sharedInstance()->getMonsterConfig(monsterId));
}

}  // namespace pelmora
