// Commands that arrange a battle and look into it.
#include "battle/fighters/RoleSprite.h"
#include "battle/scenes/BattleSceneBase.h"
#include "drive/Driver.h"
#include "engine/scene/Stage.h"
#include "shell/GameManager.h"

using namespace pelmora;

namespace drive {
namespace {

BattleSceneBase& runningBattle() {
    BattleSceneBase* battle = BattleSceneBase::current();
    if (!battle || !battle->nowRole) throw Error("no battle is running");
    return *battle;
}

void startBattle(Driver& driver, const Arguments& arguments) {
    const auto* stage =
        CopyConfig::sharedInstance()->getStage(arguments.number(0), arguments.number(1), arguments.number(2));
    if (!stage) throw Error("there is no such stage");

    GameManager& game = *GameManager::sharedInstance();
    if (!driver.stepUntil([&] { return game.sceneLayer && !engine::stage().isFading(); })) {
        throw Error("the game has not started");
    }
    if (!game.replaceScene(KSceneType::Battle, stage)) throw Error("the stage has no battle");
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

void hurt(Driver&, const Arguments& arguments) {
    runningBattle().nowRole->addHP(-arguments.number(0));
}

void enrage(Driver& driver, const Arguments&) {
    constexpr int kHitsToFullRage = 10;
    runningBattle().nowRole->addAngry(kHitsToFullRage);
    driver.step();
}

const Commands commands{
    {"battle LEVEL CHAPTER POINT", "set-up: starts a battle and steps until it has loaded", startBattle},
    {"hurt N", "set-up: takes health from the current hero", hurt},
    {"enrage", "set-up: fills the current hero's rage", enrage},
    {"fighters", "prints the state of the battle, its hero and its monsters", printFighters},
};

}  // namespace
}  // namespace drive
