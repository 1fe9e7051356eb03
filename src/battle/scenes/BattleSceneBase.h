// A running battle, and the base of every mode: its map, controls and HUD, its fighters and loot, its waves, its
// slow motion and its result.
//
// A mode overrides `successBattle` and `faildBattle` to end its own way. It begins them with `decideBattle`, so that
// a battle ends only once, writes what the battle is worth to the save at once, and brings up its panel with
// `showResult`, which only shows what was written.
#pragma once

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "battle/BattleTypes.h"
#include "battle/loot/Pool.h"
#include "battle/results/StageOutcome.h"
#include "config/tables/CopyConfig.h"
#include "engine/scene/Node.h"

namespace engine {
class Digits;
class Text;
class Layout;
class Timeline;
}  // namespace engine

namespace pelmora {

class BattleMap;
class BattlePreLoad;
class BattleProgress;
class BattleUI;
class BornEffectNode;
class DebrisSprite;
class DropBase;
class DropSprite;
class DropSpriteDown;
class DropSpriteMoveHero;
class HitNumLabel;
class PersonBase;
class PetSprite;
class RoleSprite;
struct Checkpoint_t;
struct DropLib_t;
struct Giftbag_t;
struct MapConfig_t;
struct MonsterBorn_t;
struct Obstacles_t;
struct Wave_t;
struct WaveBornLib;

enum DoorState { DOOR_NONE = 0, DOOR_OPEN = 1 };

// The values of `battleResult` once there is one.
inline constexpr std::string_view kBattleWon = "success";
inline constexpr std::string_view kBattleLost = "faild";

inline constexpr char kPickUpAnimation[] = "effect_eat";

// Makes a battle of a mode that has `init(level, chapter, id)`; null when the tables lack the stage.
template <class Mode>
engine::Ref<Mode> createBattle(int level, int chapter, int id) {
    auto battle = std::make_shared<Mode>();
    return battle->init(level, chapter, id) ? battle : nullptr;
}

class BattleSceneBase : public engine::Node {
public:
    using Fighters = std::vector<engine::Ref<PersonBase>>;
    using Waves = std::map<int, Wave_t>;
    using Callback = std::function<void()>;

    BattleSceneBase();
    ~BattleSceneBase() override;
    // The battle on the screen, if there is one.
    static BattleSceneBase* current();

    // ---- Building and stepping (BattleSceneBase.cpp, BattleSceneLoading.cpp)

    using Node::init;
    // Starts loading. False when the stage, its checkpoint or its map is missing.
    virtual bool init(int level, int chapter, int id, bool withBossEffects);
    virtual void BattleLoadRes() { loadResources(); }
    // Builds the battle and starts the fight.
    virtual void LoadEnd();
    void update(float dt) override;
    virtual void updateUnit(float dt);

    bool isSpecial(SpecialBattle mode) const;
    // "difficulty-chapter-stage", as analytics know it.
    std::string missionName() const;
    // Whether fighters and loot are being stepped.
    bool isMoving() const { return battleState == BATTLE_FIGHTING || battleState == BATTLE_OVER; }

    // The first two open and close the pause menu. None of them changes a battle that is over.
    void pauseBattle();
    void resumeBattle();
    // The pause or revive menu while one is open, else null.
    Node* openedMenu() const;
    void pauseVector();
    void resumeVector();

    float getNowSlowNum() const { return slowNum_; }
    // A longer time that is still running stays, unless `seconds` is 0.
    void setSlowNum(float factor, float seconds);
    void addHitNum(int hits);
    int getHitNum() const { return hitNum_; }
    void battleBlink();
    // Adds to the score of a mode that keeps one.
    virtual void setScore(int /*amount*/) {}

    // ---- The team and the endings (BattleSceneTeam.cpp)

    virtual void GetRoleVecID();
    // Fills a lone hero's empty place with one who is still locked.
    virtual void GetRoleVecIDDemo();
    virtual void GetFightPetInfo();
    virtual void RoleLock(RoleSprite& hero);
    virtual void changeRole(int heroId);
    virtual bool initPet(int petId);
    // The current hero has fallen: the next takes over, or the revive menu opens.
    virtual void hpZeroDie();
    void hpZeroReborn();

    virtual void successBattle();
    virtual void faildBattle();
    bool isDecided() const { return decided_; }
    // What the stage earned, stored when it was decided.
    const StageOutcome& stageOutcome() const { return stageOutcome_; }
    // Shows the result screen of a won stage.
    void endBattleLayer() { showStageResult(true); }
    // Leaves for the home screen.
    virtual void endBattle();
    // Leaves for another battle, or the same again.
    void startBattle(const CopyCheckPoint_t& stage);
    // Releases the pools and the animation space. Leaving the scene does so too.
    void clearVectores();

    // ---- Waves (BattleSceneWaves.cpp)

    virtual void setWave(const Waves& waves);
    virtual const Wave_t* goNextWave();
    // After a cleared wave: opens the next door, or wins.
    virtual void checkNowWaveOpenDoor();
    virtual void setWaveMonsterBorn(const std::vector<WaveBornLib>& groups);
    virtual void bossOnEffect(Callback done);
    // A boss takes its wave with it.
    void clearWaveMonster(PersonBase& boss);
    virtual void boosDieEffect(engine::Vec2 position, Callback done);
    int getWaveIndex() const { return waveIndex; }
    const Wave_t* getNowWave() const { return nowWave; }

    // ---- What is put on the map (BattleSceneSpawning.cpp). What the tables lack is logged and skipped.

    void addPersonToVecAndLand(const engine::Ref<PersonBase>& fighter);
    RoleSprite* creatRole(int heroId);
    PetSprite* creatPet(int petId);
    virtual void creatMonsterBornEffect(const MonsterBorn_t& born, const DropLib_t* dropLib, engine::Vec2 position,
                                        bool flip);
    virtual void creatMonster(const MonsterBorn_t& born, const DropLib_t* dropLib, engine::Vec2 position, bool flip);
    void creatTrap(const MonsterBorn_t& born, const DropLib_t* dropLib, engine::Vec2 position, bool flip);
    void creatArrowByID(int arrowId, PersonBase& owner);
    void creatMapObjects(int mapObjectId);

    // ---- Loot and numbers (BattleSceneLoot.cpp). A null item makes nothing.

    void creatDrop(const ItemConfig_t* item, int count, engine::Vec2 position, bool bounce);
    void creatDropMoveHero(const ItemConfig_t* item, int count, engine::Vec2 position);
    void creatDropDown(const ItemConfig_t* item, int count, float scale, float speed, engine::Vec2 position);
    void creatDropObject(const DropLib_t& library, engine::Vec2 position);
    void addDropToVecAndLand(const engine::Ref<DropBase>& drop);
    void creatDebris(const std::string& frameName, engine::Vec2 position);
    void creatHitNum(engine::Vec2 position, int value, bool crit);
    // Whether a damage number, or the name of a drop that came before `drop`, covers that box, in window points.
    bool coversWordsBefore(const engine::Rect& box, const DropBase& drop) const;
    // Where the drops' names are drawn: on the map, over every drop, so that no piece of loot hides another's name.
    Node& dropNameLayer();
    // Adds to what has been picked up. Once the battle has paid out, it goes into the bag at once.
    void pickUp(int itemId, int count);

    BattleState battleState = BATTLE_LOADING;
    std::string battleResult;
    int killNum = 0;  // every fighter taken off the map, finished projectiles too
    int bossKillNum = 0;
    bool spoilsBanked = false;  // what was picked up is in the bag
    bool killsCounted = false;  // and the kills are in the counters

    const CopyCheckPoint_t* copyCheckPoint = nullptr;
    const Checkpoint_t* checkpoint = nullptr;
    const MapConfig_t* mapConfig = nullptr;
    BattlePreLoad* battlePreLoad = nullptr;
    BattleMap* battleMap = nullptr;
    BattleUI* battleUI = nullptr;
    BattleProgress* battleProgress = nullptr;

    std::vector<int> roleIDVec;
    std::vector<int> petIDVec;
    std::vector<engine::Ref<RoleSprite>> roleVec;
    RoleSprite* nowRole = nullptr;  // the one hero who is shown and stepped
    PetSprite* nowPet = nullptr;
    Fighters arrowVec;
    Fighters kind1Vec;
    Fighters monsterVec;  // the enemies that hold a wave
    Fighters petVec;
    Fighters kind8Vec;
    Fighters kind9Vec;
    std::vector<engine::Ref<BornEffectNode>> bornEffectVec;
    std::vector<engine::Ref<DropBase>> dropVec;
    std::vector<engine::Ref<DebrisSprite>> debrisVec;

    DoorState doorState = DOOR_NONE;
    bool bossClearsWave = true;

protected:
    // Queues the files of the map, the team and those waves, and shows the loading screen.
    void loadResources(int firstWave = std::numeric_limits<int>::min(), int lastWave = std::numeric_limits<int>::max());

    // Replaces the waves and goes back to before the first.
    void resetWaves(const Waves& waves);
    // Opens the current wave's door. With `autoOpenDoor`, `openNextDoor` releases the wave at once instead.
    void openDoor();
    void openNextDoor();

    // Ends the fight and closes its menu. False when the battle was decided already.
    bool decideBattle();
    // Slows the fight down and zooms in on the hero, as a run ends.
    void dwellOnHero();
    // Pays a stage out at its decision.
    void keepStageResult(bool won);
    void showResult(const engine::Ref<Node>& panel);
    virtual void showStageResult(bool won);
    // Opens a gift bag's popup. False when none came up, and then `closed` never runs.
    virtual bool showGiftbag(const Giftbag_t& bag, Callback closed);
    // Runs `work` as an action of the battle, which goes on while the fighters are paused.
    void runAfter(float seconds, Callback work);

    void onEnter() override;
    void onExit() override;

    int waveIndex = 0;
    const Wave_t* nowWave = nullptr;
    std::map<int, const Wave_t*> waveMap;
    Node* doorNode = nullptr;
    Node* directionSprite = nullptr;
    bool waveLogicOn = true;  // off during a boss's entrance
    bool autoOpenDoor = false;
    bool bossEffectOn = false;
    bool petsOn = true;

    Pool<DropSprite> dropSpritePool;
    Pool<DropSpriteMoveHero> dropMoveHeroPool;
    Pool<DropSpriteDown> dropDownPool;
    Pool<DebrisSprite> debrisPool;
    Pool<HitNumLabel> hitNumLabelPool;

private:
    Node& land() const;
    // Lifts the numbers shown so far off a new one.
    void makeRoomFor(const HitNumLabel& newest);
    // Steps the damage numbers, then holds each clear of the HUD and of the others.
    void stepHitNums(float dt);
    void holdHitNums();
    void buildMap();
    void buildTeam();
    void buildHud();
    void buildMarkers();
    void placeLoot();

    void updateSlowMotion(float dt);
    void updateHitNum();
    void updateBornEffects(float dt);
    void removeFinished(Fighters& fighters);
    void removeDrop();
    void removeDebris();
    void updateDirectionArrow();
    std::optional<engine::Vec2> offScreenTarget() const;
    void setUnitsPaused(bool paused);
    void openMenu(const engine::Ref<Node>& menu);
    void closeMenu();
    bool isMenuOpen() const;

    void switchTo(RoleSprite& hero);
    void offerHero(RoleSprite& hero);

    void updateWave();
    void releaseWave();
    void finishWave();
    engine::Layout& playBanner(const std::string& path, int tag, Callback done);

    void addObstacle(const Obstacles_t& record);
    void addToLand(const engine::Ref<Node>& node, int z);
    void placeAtStart(PersonBase& fighter);

    float slowNum_ = 1;
    float slowTime_ = 0;  // seconds
    int hitNum_ = 0;
    float hitNumTime_ = 0;                    // frames until the combo counter hides
    std::vector<HitNumLabel*> shownHitNums_;  // the damage numbers on the map, oldest first
    engine::Weak<Node> dropNames_;
    Node* attackNumNode_ = nullptr;
    engine::Digits* comboNumText_ = nullptr;
    engine::Text* comboUnitText_ = nullptr;  // "hit" or "hits"
    engine::Ref<Node> blinkLayer_;
    engine::Timeline* bossTimeline = nullptr;  // of the last boss death, slowed with the fight
    bool bossIsDying_ = false;
    bool decided_ = false;
    StageOutcome stageOutcome_;
    bool pausedUnderMenu_ = false;  // the battle was paused already when the menu opened
    bool animationSpaceOpen_ = false;
};

}  // namespace pelmora
