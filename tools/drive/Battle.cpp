// Commands that arrange a battle and look into it.
#include <array>

#include "battle/fighters/RoleSprite.h"
#include "battle/scenes/BattleSceneBase.h"
#include "config/tables/BornMonsterConfig.h"
#include "config/tables/DropConfig.h"
#include "drive/Driver.h"
#include "drive/Input.h"
#include "engine/scene/Stage.h"
#include "shell/GameManager.h"

using namespace pelmora;

namespace drive {
namespace {

// For commands that need both a battle and a hero in it; callers may use nowRole without a check
// of their own right after this returns.
BattleSceneBase& runningBattle() {
    BattleSceneBase* battle = BattleSceneBase::current();
    if (!battle || !battle->nowRole) throw Error("no battle is running");
    return *battle;
}

void startBattle(Driver& driver, const Arguments& arguments) {
    // The stage is looked up before any frame is stepped, so a wrong number fails at once.
    const auto* stage =
        CopyConfig::sharedInstance()->getStage(arguments.number(0), arguments.number(1), arguments.number(2));
    if (!stage) throw Error("there is no such stage");

    GameManager& game = *GameManager::sharedInstance();
    // The scene is replaced only once there is one to replace and no fade is under way.
    if (!driver.stepUntil([&] { return game.sceneLayer && !engine::stage().isFading(); })) {
        throw Error("the game has not started");
    }
    if (!game.replaceScene(KSceneType::Battle, stage)) throw Error("the stage has no battle");
    // Looks the battle up at each check instead of keeping a pointer, because there may be none
    // until the new scene exists.
    const auto hasLoaded = [] {
        const BattleSceneBase* battle = BattleSceneBase::current();
        return battle && battle->battleState != BATTLE_LOADING;
    };
    if (!driver.stepUntil(hasLoaded)) throw Error("the battle did not finish loading");
}

void printFighter(std::string_view role, const PersonBase& fighter) {
    fmt::print("{} body {} at {:.1f},{:.1f} hp {}/{} action {}\n", role, fighter.personID(), fighter.position().x,
               fighter.position().y, fighter.health(), fighter.maxHealth(), static_cast<int>(fighter.action()));
}

void printFighters(Driver&, const Arguments&) {
    const BattleSceneBase& battle = runningBattle();
    fmt::print("state {} wave {} door {} kills {} result '{}'\n", static_cast<int>(battle.battleState),
               battle.getWaveIndex(), static_cast<int>(battle.doorState), battle.killNum, battle.battleResult);
    printFighter("hero", *battle.nowRole);
    for (const auto& monster : battle.monsterVec) printFighter("monster", *monster);
}

// The amount is negated for addHP, so N is given as a positive number.
void hurt(Driver&, const Arguments& arguments) {
    runningBattle().nowRole->addHP(-arguments.number(0));
}

// Steps one frame after adding the rage, so the game has run once with it before the next command.
void enrage(Driver& driver, const Arguments&) {
    constexpr int kHitsToFullRage = 10;
    runningBattle().nowRole->addAngry(kHitsToFullRage);
    driver.step();
}

// A fight that never thins out or ends, for pictures and timings of a crowded field: the fallen are replaced from the
// script's own random source, the hero is healed every frame and strikes every fourth.
void crowd(Driver& driver, const Arguments& arguments) {
    constexpr std::array kMonsters{101, 102, 103};
    constexpr int kLevelsAbove = 8;
    constexpr int kLootLibrary = 110;
    constexpr engine::Vec2 kFirstPlace{100, 160};
    constexpr int kSpread = 800;
    constexpr int kFramesToAStrike = 4;
    const auto monsters = static_cast<std::size_t>(arguments.number(0));
    BattleSceneBase& battle = runningBattle();
    // Within a frame the order is heal, refill, set the key, step, check. The field is therefore
    // back to full strength before the game moves.
    for (int frame = 0; frame < arguments.number(1); ++frame) {
        battle.nowRole->addHP(battle.nowRole->maxHealth() - battle.nowRole->health());
        while (battle.monsterVec.size() < monsters) {
            const std::size_t before = battle.monsterVec.size();
            // Two random draws go to each monster, first its kind and then its place. Changing
            // their number or order changes the crowd that a given random sequence produces.
            const MonsterBorn_t born{.addLV = kLevelsAbove,
                                     .monsterID = kMonsters[driver.random()() % kMonsters.size()]};
            // Places share one height and spread to the right: x runs from 100 to 899, y stays
            // 160.
            const engine::Vec2 place = kFirstPlace + engine::Vec2{static_cast<int>(driver.random()() % kSpread), 0};
            battle.creatMonster(born, DropConfig::sharedInstance()->getDropLib(kLootLibrary), place, false);
            // The loop ends by the size of monsterVec alone. If a monster failed to join it, the
            // same test would repeat forever, so an unchanged size is an error.
            if (battle.monsterVec.size() == before) throw Error("monster {} did not appear", born.monsterID);
        }
        // The key is down on frames 0, 4, 8 and so on and up on the three between, which makes
        // each strike a new press instead of one long hold.
        setKey(driver, "J", frame % kFramesToAStrike == 0);
        driver.step();
        // The frame count is meant to cover a fight in motion, so a battle that stops moving fails
        // the command instead of filling the rest with still frames.
        if (!battle.isMoving()) throw Error("the fight stopped at frame {}", frame);
    }
    // The last frame may leave the key down, as with 5 frames, where frame 4 presses it. Without
    // this release it would stay down for the commands that follow.
    setKey(driver, "J", false);
}

const Commands commands{
    {"battle LEVEL CHAPTER POINT", "set-up: starts a battle and steps until it has loaded", startBattle},
    {"hurt N", "set-up: takes health from the current hero", hurt},
    {"enrage", "set-up: fills the current hero's rage", enrage},
    {"crowd N FRAMES", "plays on with N monsters, replaced as they fall, and the hero healed, striking", crowd},
    {"fighters", "prints the state of the battle, its hero and its monsters", printFighters},
};

}  // namespace
}  // namespace drive
