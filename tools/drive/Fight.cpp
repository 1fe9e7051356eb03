// A plain player for scripts: runs to each wave, strikes the nearest enemy and taps through dialogue. It looks into
// the battle to choose, and acts only by keys and taps.
#include <algorithm>
#include <cmath>

#include "battle/fighters/RoleSprite.h"
#include "battle/scenes/BattleSceneBase.h"
#include "config/tables/CheckpointConfig.h"
#include "drive/Input.h"
#include "drive/Nodes.h"

using namespace pelmora;

namespace drive {
namespace {

// The limit when `fight` is given no number.
constexpr int kLongestBattle = 12000;  // frames
constexpr int kKeyFrames = 3;
constexpr float kReach = 110;  // from the hero to the edge of an enemy's box
constexpr float kOverhead = 140;
constexpr const char* kSpecialKeys[] = {"U", "I", "O", "L"};
constexpr int kBlowsPerSpecial = 8;

// Chooses one short action at a time from the battle as it stands. Between calls it keeps nothing
// but the count of blows, which decides when a special key is due.
class Player {
public:
    explicit Player(Driver& driver) : driver_(driver) {}

    // Takes at least one step.
    void act(const BattleSceneBase& battle) {
        // Dialogue comes before enemies, and enemies before the way to the next wave. With none of
        // these a single frame passes, so that the caller's frame count still moves on.
        if (findNode("TalkText")) {
            tapAt(driver_, aimAt(driver_, "TalkText"));
            driver_.step(kKeyFrames);
        } else if (!battle.monsterVec.empty()) {
            engage(*battle.nowRole, nearestEnemy(battle));
        } else if (battle.doorState == DOOR_OPEN && battle.getNowWave()) {
            runTowards(*battle.nowRole, battle.getNowWave()->startRect.centre().x);
        } else {
            driver_.step();
        }
    }

private:
    static const PersonBase& nearestEnemy(const BattleSceneBase& battle) {
        const auto distance = [&](const auto& enemy) {
            return std::abs(enemy->position().x - battle.nowRole->position().x);
        };
        // Needs at least one enemy, since the result is dereferenced; `act` has checked that.
        return **std::ranges::min_element(battle.monsterVec, {}, distance);
    }

    void engage(const PersonBase& hero, const PersonBase& enemy) {
        const engine::Vec2 apart = enemy.position() - hero.position();
        // The reach is measured to the edge of the box: for an enemy 80 wide, the centres must be
        // less than 110 + 40 = 150 apart.
        const bool inReach = std::abs(apart.x) < kReach + enemy.getBehitRect().size().toVec().x / 2;
        // Running also turns the hero, so an enemy in reach but behind is handled by the same
        // call. With equal x the hero has to face right, and `runTowards` then presses "D", which
        // agrees.
        if (!inReach || hero.facesLeft() != (apart.x < 0)) return runTowards(hero, enemy.position().x);
        if (apart.y > kOverhead) holdKey(driver_, "K", kKeyFrames);
        ++blows_;
        // The index moves on after every 8 blows: blow 8 gives "I", 16 "O", 24 "L" and 32 "U"
        // again.
        const char* special = kSpecialKeys[blows_ / kBlowsPerSpecial % std::ssize(kSpecialKeys)];
        holdKey(driver_, blows_ % kBlowsPerSpecial == 0 ? special : "J", kKeyFrames);
    }

    // Jumps at whatever stops the run.
    void runTowards(const PersonBase& hero, float x) {
        const float before = hero.position().x;
        // Standing still means an obstacle only if the hero was free to run before the key went
        // down. In any other action, no movement says nothing about the way ahead.
        const bool wasFree = hero.action() == ACTION_RUN || hero.action() == ACTION_STANDY;
        holdKey(driver_, x < before ? "A" : "D", kKeyFrames);
        if (wasFree && hero.position().x == before) holdKey(driver_, "K", 1);
    }

    Driver& driver_;
    int blows_ = 0;
};

void fight(Driver& driver, const Arguments& arguments) {
    Player player(driver);
    const auto end = driver.framesStepped() + arguments.number(0, kLongestBattle);
    while (driver.framesStepped() < end) {
        // Looked up anew each time, since the steps of the last action may have changed the scene.
        const BattleSceneBase* battle = BattleSceneBase::current();
        if (!battle || !battle->nowRole) throw Error("no battle is running");
        if (battle->isDecided()) return;
        if (findNode("reviveBtn")) throw Error("the team has fallen in wave {}", battle->getWaveIndex());
        player.act(*battle);
    }
    // Running out of frames is a failure only without N. With N the script asked for just that
    // much play, and the last action may run a few frames over.
    if (arguments.count() == 0) throw Error("the battle did not end");
}

const Commands commands{
    {"fight [N]", "plays by keys until the battle is decided, or for N frames; fails if the team falls", fight},
};

}  // namespace
}  // namespace drive
