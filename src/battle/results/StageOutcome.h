// What a decided battle is worth. All of it is written to the save the moment the battle is decided, so that closing
// the game before the result screen comes up loses nothing; the screen only shows it.
#pragma once

#include <array>
#include <vector>

namespace pelmora {

class BattleSceneBase;
class DailyBattle;
class RoleSprite;

inline constexpr int kStarCount = 3;

struct StageOutcome {
    struct HeroGain {
        const RoleSprite* hero = nullptr;
        int expBefore = 0;
    };

    std::array<bool, kStarCount> starsKept{};
    int exp = 0;                   // for each hero, with the VIP bonus
    int gold = 0;                  // the stage's own, with the VIP bonus
    std::vector<HeroGain> heroes;  // the player's own
};

// Call it once for a battle. A loss earns only the kill counts.
StageOutcome settleStage(BattleSceneBase& battle, bool won);

// A tower run: saves the floor reached, and pays for every floor cleared and all that was gathered.
void settleTowerRun(BattleSceneBase& battle);

// A daily run: keeps the better score, and pays the score's reward and all that was gathered. Returns the best score
// from before the run.
int settleDailyRun(DailyBattle& battle);

// Something picked up, or a fighter taken off the map, after the battle has paid out.
void settleLatePickUp(int itemId, int count);
void settleLateKill(bool boss);

// `amount` at a VIP percentage.
int withBonus(int amount, int percent);

}  // namespace pelmora
