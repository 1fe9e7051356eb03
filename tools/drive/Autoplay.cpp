// Commands that check whether a stage can be fought through, whatever its balance.
#include "battle/fighters/RoleSprite.h"
#include "battle/hud/BattleProgress.h"
#include "battle/hud/BattleTalk.h"
#include "battle/scenes/BattleSceneBase.h"
#include "db/records/DBRole.h"
#include "drive/Driver.h"

using namespace pelmora;

namespace drive {
namespace {

constexpr int kFramesPerSecond = 40;
constexpr int kTopLevel = 70;

// An unknown id fails before the save is touched. A locked hero is unlocked first, then every hero
// is passed to goRole with 0 before this one gets 1, which leaves it alone in the field.
void fieldHero(Driver&, const Arguments& arguments) {
    DBRole& heroes = *DBRole::sharedInstance();
    const Row hero = heroes.getRowDataByID(arguments.number(0));
    if (!hero) throw Error("there is no such hero");
    if (!DBRole::isOpen(hero)) heroes.openRole(hero);
    for (const int other : heroes.getRoleVecID()) heroes.goRole(heroes.getRowDataByID(other), 0);
    heroes.goRole(hero, 1);

    bool levelled = false;
    // Each pass adds the experience span of the level reached so far, read anew, to climb one
    // level. From level 5, a target of 8 takes three passes; a target of 80 stops at 70, and one
    // below the present level changes nothing.
    for (int level = heroes.getExp(hero).level.getInt(); level < std::min(arguments.number(1), kTopLevel); ++level) {
        heroes.addExp(hero, heroes.getExp(hero).span, levelled);
    }
}

void autoplay(Driver& driver, const Arguments& arguments) {
    BattleSceneBase* battle = BattleSceneBase::current();
    if (!battle || !battle->nowRole) throw Error("no battle is running");
    RoleSprite& hero = *battle->nowRole;
    hero.setAutomatic(true);

    int healed = 0;
    // The missing health is counted before it is refilled, so the sum can pass the hero's full
    // health: 500 healed on a maximum of 200 prints as 250%.
    const auto keepGoing = [&] {
        healed += hero.maxHealth() - hero.health();
        hero.addHP(hero.maxHealth() - hero.health());
        // Walks a copy of the list, since a tap that closes a talk may change the battle's
        // children during the loop.
        for (const auto& child : std::vector(battle->children())) {
            if (auto* talk = dynamic_cast<BattleTalk*>(child.get())) talk->onTouchEnded({});
        }
        return battle->isDecided();
    };
    // Running out of time is not tested here: the result check below catches it along with a
    // defeat.
    driver.stepUntil(keepGoing, arguments.number(0) * kFramesPerSecond);
    if (battle->battleResult != kBattleWon) {
        throw Error("not won: the hero is at {:.0f},{:.0f} in wave {}, with {} monsters left", hero.position().x,
                    hero.position().y, battle->getWaveIndex(), battle->monsterVec.size());
    }
    fmt::print("{} won in {:.0f} s, taking {}% damage\n", battle->missionName(), battle->battleProgress->battleTime,
               healed * 100 / hero.maxHealth());
}

const Commands commands{
    {"field HERO LEVEL", "set-up: deploys that hero alone, raised to that level", fieldHero},
    {"autoplay SECONDS", "fails unless automatic battle wins in time, with the hero healed every frame", autoplay},
};

}  // namespace
}  // namespace drive
