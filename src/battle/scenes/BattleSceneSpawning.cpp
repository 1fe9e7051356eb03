// Putting fighters and obstacles on the map.
#include "battle/fighters/ArrowSprite.h"
#include "battle/fighters/MonsterYqsSprite.h"
#include "battle/fighters/PetSprite.h"
#include "battle/fighters/RoleSprite.h"
#include "battle/fighters/TrapSprite.h"
#include "battle/loot/BornEffectNode.h"
#include "battle/scenes/BattleSceneBase.h"
#include "battle/scenes/SpawnDraw.h"
#include "battle/world/ObstaclesManager.h"
#include "battle/world/ObstaclesNode.h"
#include "config/tables/DropConfig.h"
#include "config/tables/MapConfig.h"
#include "config/tables/MapObjectConfig.h"
#include "config/tables/MonsterConfig.h"
#include "db/records/DBPet.h"
#include "engine/core/Log.h"

using namespace engine;

namespace pelmora {

namespace {

// Heroes are drawn between the bystanders at 4 and the pets at 6. They have no row in kPlacements
// because they go to roleVec, whose elements are RoleSprite and not plain fighters.
constexpr int kHeroZ = 5;

// Where the fighters of a kind are listed, and how far in front they are drawn.
struct Placement {
    KUnitType kind;
    BattleSceneBase::Fighters BattleSceneBase::*list;
    int z;
};

// Searched from the top by kind. Rivals, elites and bosses share monsterVec with the plain
// monsters, so whatever walks that list, such as clearWaveMonster, reaches them too.
constexpr Placement kPlacements[] = {
    {UNIT_MONSTER, &BattleSceneBase::monsterVec, 0}, {UNIT_RIVAL, &BattleSceneBase::monsterVec, 0},
    {UNIT_ELITE, &BattleSceneBase::monsterVec, 1},   {UNIT_BOSS, &BattleSceneBase::monsterVec, 2},
    {UNIT_BYSTANDER, &BattleSceneBase::kind1Vec, 4}, {UNIT_PET, &BattleSceneBase::petVec, 6},
    {UNIT_ARROW, &BattleSceneBase::arrowVec, 7},     {UNIT_FIXTURE, &BattleSceneBase::kind8Vec, 9},
    {UNIT_SCENERY, &BattleSceneBase::kind9Vec, 10},
};

// An empty class name is the ordinary case and gives the base sprite. An unknown name is logged
// and gives null, on which creatMonster gives up.
Ref<MonsterSprite> createOfClass(const std::string& className) {
    if (className.empty()) return MonsterSprite::create();
    if (className == "MonsterYqsSprite") return MonsterYqsSprite::create();
    logMissing("monster class", className);
    return nullptr;
}

// The hit rectangle is set last, once the position and the facing are in place. Keep this order,
// as relieve does.
void place(PersonBase& fighter, Vec2 position, bool flip) {
    fighter.setPosition(position);
    fighter.setUnitFlipX(flip);
    fighter.setBehitRect();
}

}  // namespace

// Nodes added in any state other than BATTLE_PAUSED are left running, BATTLE_OVER included.
void BattleSceneBase::addToLand(const Ref<Node>& node, int z) {
    land().addChild(node, z);
    // A boss's entrance runs on behind the pause menu, and its wave must wait with everyone else.
    if (battleState == BATTLE_PAUSED) node->setTreePaused(true);
}

// Both the land and the list get the fighter, so the list still holds a reference if the node is
// taken off the land.
void BattleSceneBase::addPersonToVecAndLand(const Ref<PersonBase>& fighter) {
    // A RoleSprite of another kind than UNIT_HERO is not taken as a hero here and goes through the
    // table like the other fighters.
    if (auto hero = std::dynamic_pointer_cast<RoleSprite>(fighter); hero && hero->kind() == UNIT_HERO) {
        addToLand(hero, kHeroZ);
        roleVec.push_back(std::move(hero));
        return;
    }
    // A boss, for example, passes the rows for monster, rival and elite, then joins the land at z
    // 2 and monsterVec.
    for (const auto& [kind, list, z] : kPlacements) {
        if (kind != fighter->kind()) continue;
        addToLand(fighter, z);
        (this->*list).push_back(fighter);
        return;
    }
    // A kind without a row leaves the fighter off the land and out of the lists.
    logMissing("place for fighters of kind", std::to_string(fighter->kind()));
}

// initRole needs at least three numbers: x, y and the flip. With 120, 80, 1 the fighter stands at
// 120,80 and is flipped. It stays hidden until relieve brings it into play.
void BattleSceneBase::placeAtStart(PersonBase& fighter) {
    const std::vector<float>& start = mapConfig->initRole;
    place(fighter, {start[0], start[1]}, start[2] == 1);
    fighter.setVisible(false);
}

RoleSprite* BattleSceneBase::creatRole(int heroId) {
    const auto hero = RoleSprite::create();
    if (!hero->setRoleID(heroId, this)) return nullptr;
    // Tested before the hero is added, because addPersonToVecAndLand would not put another kind
    // into roleVec.
    if (hero->kind() != UNIT_HERO) {
        logMissing("hero's kind for hero", std::to_string(heroId));
        return nullptr;
    }
    addPersonToVecAndLand(hero);
    placeAtStart(*hero);
    // The plain pointer outlives the local reference because roleVec now shares ownership of the
    // hero.
    return hero.get();
}

PetSprite* BattleSceneBase::creatPet(int petId) {
    const auto& pets = *DBPet::getInstance();
    const auto pet = PetSprite::create();
    if (!pet->setMyPetID(petId, pets.getPetStarLevelByPetID(petId), this, pets.getGoPetFollowType())) return nullptr;
    addPersonToVecAndLand(pet);
    placeAtStart(*pet);
    return pet.get();
}

// Stands in for creatMonster when a spawn has a birth effect or a birth type. The effect gets the
// spawn's record, loot and facing, and bornEffectVec lets clearWaveMonster finish it early.
void BattleSceneBase::creatMonsterBornEffect(const MonsterBorn_t& born, const DropLib_t* dropLib, Vec2 position,
                                             bool flip) {
    const auto effect = BornEffectNode::create();
    effect->setPosition(position);
    effect->setBornEffect(born, dropLib, flip, this);
    addToLand(effect, 0);
    bornEffectVec.push_back(effect);
}

void BattleSceneBase::creatMonster(const MonsterBorn_t& born, const DropLib_t* dropLib, Vec2 position, bool flip) {
    const MonsterConfig_t* config = expectMonster(born.monsterID);
    const auto monster = config ? createOfClass(config->classname) : nullptr;
    // The level is the stage's level plus the spawn's own addition, so a stage of 12 with an addLV
    // of 3 gives 15. A monster that could not be made or set up is dropped before it reaches the
    // land.
    if (!monster || !monster->setMonsterID(born.monsterID, copyCheckPoint->LV.getInt() + born.addLV, this)) return;
    place(*monster, position, flip);
    monster->setDropLib(dropLib);
    addPersonToVecAndLand(monster);
}

// Traps come from the same spawn records as monsters and get their level by the same sum, but the
// sprite class is fixed and no class name is looked up.
void BattleSceneBase::creatTrap(const MonsterBorn_t& born, const DropLib_t* dropLib, Vec2 position, bool flip) {
    const auto trap = TrapSprite::create();
    if (!trap->setMonsterID(born.monsterID, copyCheckPoint->LV.getInt() + born.addLV, this)) return;
    place(*trap, position, flip);
    trap->setDropLib(dropLib);
    addPersonToVecAndLand(trap);
}

void BattleSceneBase::creatArrowByID(int arrowId, PersonBase& owner) {
    const auto arrow = ArrowSprite::create();
    if (!arrow->setArrowID(arrowId, owner.side(), this, owner)) return;
    addPersonToVecAndLand(arrow);
    // Launched after it has joined the land and its list. An arrow whose setup failed never gets
    // this far.
    arrow->launchFrom(owner);
}

void BattleSceneBase::addObstacle(const Obstacles_t& record) {
    // The obstacle is built as a child of the land, and the manager is then told of it.
    // BattleMap's destructor clears the manager's nodes, so the two must stay in step.
    auto& obstacle = land().add<ObstaclesNode>(this);
    obstacle.setObstacles(record);
    ObstaclesManager::sharedInstance()->addObstaclesNode(obstacle);
}

void BattleSceneBase::creatMapObjects(int mapObjectId) {
    const MapObjectConfig_t* objects = MapObjectConfig::sharedInstance()->getMapObjectConfig(mapObjectId);
    if (!objects) return;
    for (const Obstacles_t& obstacle : objects->obstacles) addObstacle(obstacle);
    // The orders point into the traps of this map's record, which has to stay in place while the
    // loop runs.
    for (const auto& [group, born, dropLib] : drawSpawns(objects->traps)) {
        creatTrap(*born, dropLib, group->bornPos, group->flipX != 0);
    }
    for (const DropObject_t& spot : objects->dropSpots) {
        // A spot whose library is not found is passed over without a log entry.
        if (const DropLib_t* library = DropConfig::sharedInstance()->getDropLib(spot.libID)) {
            creatDropObject(*library, spot.bornPos);
        }
    }
}

}  // namespace pelmora
