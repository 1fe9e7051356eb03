// Grades a finished stage and writes all that it earned to the save, at once, before anything is shown.
#pragma once

#include <array>
#include <vector>

namespace pelmora {

class BattleSceneBase;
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

// The same for a run in the tower or a daily mode, which earns only what it has gathered.
void settleRun(const BattleSceneBase& battle);

// `amount` at a VIP percentage.
int withBonus(int amount, int percent);

}  // namespace pelmora
