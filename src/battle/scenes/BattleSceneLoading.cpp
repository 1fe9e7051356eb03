// From a stage record to a running fight: what is loaded first, and what is built once it is in.
#include "battle/BattleUtil.h"
#include "battle/fighters/RoleSprite.h"
#include "battle/hud/BattleMonsterInfo.h"
#include "battle/hud/BattleProgress.h"
#include "battle/hud/BattleRoleInfo.h"
#include "battle/hud/BattleUI.h"
#include "battle/loot/HitNumLabel.h"
#include "battle/scenes/BattlePreLoad.h"
#include "battle/scenes/BattleSceneBase.h"
#include "battle/world/BattleMap.h"
#include "battle/world/ObstaclesManager.h"
#include "config/tables/BornMonsterConfig.h"
#include "config/tables/CheckpointConfig.h"
#include "config/tables/ItemConfig.h"
#include "config/tables/MapConfig.h"
#include "config/tables/MonsterConfig.h"
#include "config/tables/PersonConfig.h"
#include "config/tables/PetConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "db/records/DBRole.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Digits.h"
#include "engine/ui/Text.h"
#include "shell/UIAnimationCache.h"
#include "shell/services/AudioResource.h"
#include "shell/services/SDKManager.h"

using namespace engine;

namespace pelmora {

namespace {

// Looks up a stage's records, queues the files for its team, pets and waves, and once they are in
// builds the map, fighters, HUD and markers and starts the waves. `init` fills in the ids and
// records that `loadResources` reads, and the loader calls `LoadEnd` when it is done. `LoadEnd`
// keeps to a fixed order, since later steps hang their nodes on earlier ones: the HUD layout is
// made along with the map and then carries the portraits. `clearVectores` lets go of what the
// battle has pooled.
constexpr char kAnimationSpace[] = "BattleSceneBase";
constexpr int kSpareHitNumbers = 20;
constexpr float kHudTop = 585;
constexpr float kPortraitSpacing = 100;
// The heroes' portraits start lower than the boss panel, clear of the corner where the course's skip label shows.
constexpr float kPortraitTop = 530;
constexpr int kDirectionArrowZ = 2;

constexpr const char* kSharedSheets[] = {"cpp_numAdd_plist",          "ui_battle_plist",
                                         "monster_public_qita_plist", "monster_public_chuchang_tx_plist",
                                         "effect_brobenScene_plist",  "effect_brobenScene1_plist",
                                         "effect_brobenScene2_plist", "effect_yan3_plist",
                                         "effect_yan2_plist",         "effect_yan1_plist",
                                         "ui_icon_skill_plist"};

// `parts` is the path of the weapon layer that replaces the body's own, if any.
void queueFighter(BattlePreLoad& loader, const UnitConfig_t* unit, std::string parts = {}) {
    // A unit or person that the tables lack queues nothing, and loading goes on without it.
    const Person_t* person = unit ? PersonConfig::sharedInstance()->getPersonConfig(unit->personID) : nullptr;
    if (!person) return;
    loader.setLoadVec(person->preload);
    loader.setLoadStr(person->filePath);
    loader.setLoadStr(person->filePath_tx);

    // With neither a weapon layer nor one of the body's own, only the body's files are queued. For
    // a layer at `x/sword`, `x/sword.csb` is queued without a check, and `x/sword.plist` and
    // `x/sword_standy.plist` only where they exist.
    if (parts.empty()) parts = resource(person->filePath_parts);
    if (parts.empty()) return;
    loader.setLoadStr(parts + ".csb");
    // A weapon may be drawn from its owner's sheet and have none of its own.
    for (const char* sheet : {".plist", "_standy.plist"}) {
        if (files::exists(parts + sheet)) loader.setLoadStr(parts + sheet);
    }
}

// Follows each group to its library and queues every monster listed there, so one that stands in
// two groups is handed to the loader twice. A group whose library is missing is passed over.
void queueWave(BattlePreLoad& loader, const Wave_t& wave) {
    for (const WaveBornLib& group : wave.groups) {
        const BornLib_t* library = BornMonsterConfig::sharedInstance()->getBornLib(group.libID);
        if (!library) continue;
        for (const MonsterBorn_t& born : library->entries) {
            queueFighter(loader, MonsterConfig::sharedInstance()->getMonsterConfig(born.monsterID));
        }
    }
}

}  // namespace

// Both failures return before a child is added or a file is queued. `roleIDVec` has to be filled
// before `BattleLoadRes`, because the heroes' files are found through it.
bool BattleSceneBase::init(int level, int chapter, int id, bool withBossEffects) {
    copyCheckPoint = CopyConfig::sharedInstance()->getStage(level, chapter, id);
    if (!copyCheckPoint) return false;
    checkpoint = CheckpointConfig::sharedInstance()->getCheckpointConfig(copyCheckPoint->checkpoint);
    mapConfig = checkpoint ? MapConfig::sharedInstance()->getMapConfig(checkpoint->mapID) : nullptr;
    if (!mapConfig) {
        logMissing("checkpoint or map of stage", missionName());
        return false;
    }

    setName("battle");
    bossEffectOn = withBossEffects;
    GetRoleVecID();
    // Before the loading, which queues the pets' files too.
    GetFightPetInfo();
    BattleLoadRes();
    return true;
}

// Both bounds are inclusive: 3 and 5 queue waves 3, 4 and 5, and the defaults let every wave
// through. They narrow only the waves; the shared sheets, the map and the team are queued whatever
// they are.
void BattleSceneBase::loadResources(int firstWave, int lastWave) {
    const auto loader = BattlePreLoad::create();
    addChild(loader);
    battlePreLoad = loader.get();

    const auto& units = *MonsterConfig::sharedInstance();
    for (const char* sheet : kSharedSheets) loader->setLoadStr(sheet);
    loader->setLoadVec(mapConfig->preload);
    for (const int heroId : roleIDVec) {
        // A hero without a weapon record passes an empty path, which makes `queueFighter` fall
        // back to the body's own layer.
        const ItemConfig_t* weapon = DBRole::sharedInstance()->getPartsConfig(heroId);
        queueFighter(*loader, units.getHeroConfig(heroId), weapon ? resource(weapon->filePath_parts) : "");
    }
    // A pet is built from its own record, whose ids are not the monsters'.
    for (const int petId : petIDVec) queueFighter(*loader, PetConfig::sharedInstance()->getPetConfig(petId));
    for (const auto& [number, wave] : checkpoint->waves) {
        if (number >= firstWave && number <= lastWave) queueWave(*loader, wave);
    }

    loader->startLoad([this] { LoadEnd(); });
    AudioResource::shareAudioResource()->stopBgSound();
}

void BattleSceneBase::LoadEnd() {
    if (battlePreLoad) battlePreLoad->removeFromParent();
    battlePreLoad = nullptr;

    buildMap();
    buildTeam();
    buildHud();
    // Stepping is turned on once there is a map, a team and a HUD to step.
    setUpdating(true);
    playBattleMusic(checkpoint->music);
    // The markers must exist before `setWave`, since a wave's door is shown with `doorNode`.
    buildMarkers();
    battleState = BATTLE_FIGHTING;
    setWave(checkpoint->waves);
    placeLoot();

    // Reads the wave that `setWave` has just left in `nowWave`, so it cannot move above that call.
    // A first wave that has a battle talk skips `testOpen` here.
    if (!nowWave || nowWave->battleTalk == 0) battleUI->testOpen();
    SDKManager::getInstance()->missionBegin(missionName());
}

void BattleSceneBase::buildMap() {
    battleMap = &add<BattleMap>();
    battleMap->setMapConfig(*mapConfig);
    battleUI = &add<BattleUI>(*this);

    // The manager is a shared instance, not the battle's own, so it is emptied before this map's
    // obstacles are added; clearing it afterwards would drop them too.
    ObstaclesManager::sharedInstance()->clearObstaclesNode();
    creatMapObjects(checkpoint->mapObjectID);
    for (const auto& [id, obstacle] : mapConfig->obstacles) addObstacle(obstacle);
}

// The portrait position moves only after a hero was really created, so a missing one leaves no
// gap: three heroes sit at 530, 430 and 330, and if the second fails the third takes 430.
void BattleSceneBase::buildTeam() {
    float portraitY = kPortraitTop;
    for (const int heroId : roleIDVec) {
        RoleSprite* hero = creatRole(heroId);
        if (!hero) continue;
        RoleLock(*hero);
        const auto portrait = BattleRoleInfo::create(*hero, this);
        portrait->setY(portraitY);
        battleUI->layoutNode->addChild(portrait);
        portraitY -= kPortraitSpacing;
    }
    if (!roleVec.empty()) switchTo(*roleVec.front());

    // With `petsOn` off no pet is created, even if `petIDVec` has ids and their files were loaded.
    if (!petsOn || petIDVec.empty()) return;
    for (const int petId : petIDVec) creatPet(petId);
    initPet(petIDVec.front());
}

// Looks the combo nodes up once and keeps plain pointers to them, which hold only while the layout
// lives.
void BattleSceneBase::buildHud() {
    Node& hud = *battleUI->layoutNode;
    attackNumNode_ = &hud.need("attackNumNode");
    attackNumNode_->setVisible(false);
    Node& combo = attackNumNode_->need("battle_combo_sprite");
    comboNumText_ = &combo.need<Digits>("comboNumText");
    comboUnitText_ = &combo.need<Text>("comboUnitText");

    hud.add<BattleMonsterInfo>().setPosition({windowSize().width, kHudTop});
    battleProgress = &hud.add<BattleProgress>();
    battleProgress->setPosition({windowSize().width / 2, 590});
    battleProgress->setBattleScene(this);
}

void BattleSceneBase::buildMarkers() {
    doorNode = &land().add();
    doorNode->setVisible(false);
    // The spin runs on the child sprite, so `doorNode` itself can be moved and hidden without
    // turning.
    doorNode->add<Sprite>(resource("cpp_door_cirt")).run(spin(1.5f));

    directionSprite = &land().add<Sprite>(resource("cpp_direction"));
    directionSprite->setZ(kDirectionArrowZ);
    // An x anchor of -1 puts the pivot one width to the left of the picture: an arrow 40 wide is
    // drawn from 40 to 80 away from the hero.
    directionSprite->setAnchor({-1, 0.5f});  // it circles the hero at its own length
    directionSprite->setVisible(false);
}

void BattleSceneBase::placeLoot() {
    // Fills the pool ahead of time, so that the first hits of the fight find their labels ready
    // made.
    for (int i = 0; i < kSpareHitNumbers; ++i) hitNumLabelPool.keep(make<HitNumLabel>());
    for (const DropItem_t& placed : checkpoint->placedItems) {
        creatDrop(ItemConfig::sharedInstance()->expectItem(placed.itemID), placed.count, placed.pos, false);
    }
    UIAnimationCache::createInstance()->beginSpace(kAnimationSpace);
    UIAnimationCache::createInstance()->registerAni(kPickUpAnimation);
    animationSpaceOpen_ = true;
}

// The flag lets this run more than once, or before `placeLoot`, without ending an animation space
// that is not open.
void BattleSceneBase::clearVectores() {
    if (animationSpaceOpen_) UIAnimationCache::createInstance()->endSpace(kAnimationSpace);
    animationSpaceOpen_ = false;
    AudioResource::shareAudioResource()->clear();

    dropVec.clear();
    debrisVec.clear();
    dropSpritePool.clear();
    dropMoveHeroPool.clear();
    dropDownPool.clear();
    debrisPool.clear();
    hitNumLabelPool.clear();
}

}  // namespace pelmora
