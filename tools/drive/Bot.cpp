/*
 * Fights the running battle by pressing keys, a short turn at a time. Both commands share one
 * loop, which looks the battle up anew each turn, tests whether to stop, and otherwise lets the
 * bot pick its keys from where the hero and monsters stand. The bot then steps the driver itself,
 * which is what moves the loop towards its deadline. It remembers the keys it holds down, so a key
 * is set only when its state changes.
 */
#include "drive/Bot.h"

#include <algorithm>
#include <cmath>

#include "battle/fighters/RoleSprite.h"
#include "battle/scenes/BattleSceneBase.h"
#include "drive/Input.h"
#include "drive/Nodes.h"

using namespace pelmora;

namespace drive {
namespace {

constexpr int kFramesToReact = 3;
// 24000 frames, the limit when a command names none.
constexpr int kLongestFight = 40 * 600;

// How near each hero likes to be.
float reachOf(const RoleSprite& hero) {
    switch (hero.heroId()) {
        case 2:
            return 340;
        case 3:
            return 230;
        default:
            return 140;
    }
}

// From the hero to the nearest living monster, negative to the left.
std::optional<float> nearestFoe(const BattleSceneBase& battle) {
    // Stays empty when no monster lives. Distance is measured along x alone: offsets of -120 and
    // 200 give -120, and of two equally near the first is kept.
    std::optional<float> nearest;
    for (const auto& monster : battle.monsterVec) {
        const float offset = monster->position().x - battle.nowRole->position().x;
        if (!monster->isDead() && (!nearest || std::abs(offset) < std::abs(*nearest))) nearest = offset;
    }
    return nearest;
}

// Plays until the battle is decided, `reached` holds, or the frames run out; true when it stopped on `reached`.
template <class Reached>
bool fightFor(Driver& driver, int frames, Reached reached) {
    // Its destructor lets the keys go on every way out of here, errors included.
    Bot bot(driver);
    // Tested between turns of three frames, so a limit of 10 ends at 12.
    const auto deadline = driver.framesStepped() + frames;
    while (driver.framesStepped() < deadline) {
        const BattleSceneBase* battle = BattleSceneBase::current();
        if (!battle) throw Error("no battle is running");
        // Comes before the decided test, so a node that appears together with the end of the
        // battle still counts as reached.
        if (reached()) return true;
        if (battle->isDecided()) return false;
        if (battle->nowRole && battle->nowRole->isDead() && findNode("giveUpBtn")) {
            // The keys go up first, so none is held during the tap.
            bot.letGo();
            runCommand(driver, "tap giveUpBtn");
        } else {
            bot.act(*battle);
        }
    }
    return false;
}

void fight(Driver& driver, const Arguments& arguments) {
    fightFor(driver, arguments.number(0, kLongestFight), [] { return false; });
    const BattleSceneBase* battle = BattleSceneBase::current();
    // Given a frame count, running out is a normal end; without one it is a failure.
    if (arguments.count() == 0 && !(battle && battle->isDecided())) throw Error("the battle was never decided");
}

void fightTo(Driver& driver, const Arguments& arguments) {
    const std::string& path = arguments.word(0);
    if (!fightFor(driver, arguments.number(1, kLongestFight), [&] { return findNode(path) != nullptr; })) {
        throw Error("the fight did not come to {}", path);
    }
}

const Commands commands{
    {"fight [N]", "plays the battle through the keys until it is decided, or for at most N frames", fight},
    {"fight-to PATH [N]", "plays the battle until the node is visible; fails if it is decided first or after N frames",
     fightTo},
};

}  // namespace

void Bot::hold(const std::string& key, bool down) {
    if (down ? held_.insert(key).second : held_.erase(key) > 0) setKey(driver_, key, down);
}

// The name is copied because hold erases the set's own string before it passes the key on.
void Bot::letGo() {
    while (!held_.empty()) hold(std::string(*held_.begin()), false);
}

void Bot::act(const BattleSceneBase& battle) {
    ++turn_;
    if (battle.battleState != BATTLE_FIGHTING || !battle.nowRole) {
        // A tap moves a dialogue on.
        letGo();
        hold("J", battle.battleState == BATTLE_PAUSED && turn_ % 2 == 0);
    } else {
        const std::optional<float> foe = nearestFoe(battle);
        // With no foe both flags are false, so the hero steers right, towards D. For a reach of
        // 140, a foe at -300 means walking left, while one at -100 behind the hero's back means
        // turning to it.
        const bool left = foe && *foe < 0;
        const bool inReach = foe && std::abs(*foe) <= reachOf(*battle.nowRole);
        const bool steer = !inReach || left != battle.nowRole->facesLeft();
        hold("A", steer && left);
        hold("D", steer && !left);
        hold("J", inReach && turn_ % 2 == 0);
        int place = 0;
        for (const char* skill : {"U", "I", "O", "L"}) hold(skill, turn_ % 8 == 2 * place++ && !steer);
    }
    driver_.step(kFramesToReact);
}

}  // namespace drive
