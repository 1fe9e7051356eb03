// The kinds, states and notices that every part of a battle shares. The numbers are those of the data files.
#pragma once

#include <string_view>

namespace pelmora {

enum BattleState { BATTLE_LOADING = 0, BATTLE_FIGHTING = 1, BATTLE_PAUSED = 2, BATTLE_OVER = 3 };

// Decides a fighter's list, its drawing order and how it takes a hit.
enum KUnitType : int {
    UNIT_HERO = 0,
    UNIT_BYSTANDER = 1,  // out of reach of the player's hits, and holds no wave
    UNIT_PET = 2,
    UNIT_ARROW = 4,
    UNIT_MONSTER = 5,
    UNIT_ELITE = 6,  // only heavy hits move it
    UNIT_BOSS = 7,
    UNIT_FIXTURE = 8,  // traps and breakables: can be hit, never falls, holds no wave
    UNIT_SCENERY = 9,  // drawn but never stepped
    UNIT_RIVAL = 10,   // an enemy that fights like a hero
};

enum KCampType { CAMP_NONE = 0, CAMP_PLAYER = 1, CAMP_ENEMY = 2 };

// What a fighter is doing, which is also the animation it plays.
enum KActionType {
    ACTION_NONE = 0,
    ACTION_STANDY = 1,
    ACTION_RUN = 2,
    ACTION_JUMP_UP = 3,
    ACTION_JUMP_FLY = 4,
    ACTION_JUMP_UP_AGAIN = 5,
    ACTION_JUMP_FLY_AGAIN = 6,
    ACTION_JUMP_DOWN = 7,  // landing
    ACTION_ATTACK = 8,
    ACTION_BEHIT1 = 9,
    ACTION_BEHIT2 = 10,
    ACTION_BEHIT_DOWN = 11,  // knocked down
    ACTION_BEHIT_FLY = 12,   // thrown
    ACTION_DOWN = 13,        // lying
    ACTION_GETUP = 14,
    ACTION_DIE = 15,
    ACTION_WIN = 16,
    ACTION_SKILL = 17,
    ACTION_JUMP_ATTACK = 18,
};

// Skills 1 to 3 belong to a hero's own body.
inline constexpr int kTransformedSkill = 4;
inline constexpr int kJumpSkill = 8;
inline constexpr int kTransformationSkill = 9;

// Battle notices. Each carries the fighter concerned as a `PersonBase*`.
inline constexpr std::string_view kFighterDied = "Battle_MonsterDie";
inline constexpr std::string_view kBossHealthChanged = "Battle_ChuangeBossHP";
inline constexpr std::string_view kHeroHealthChanged = "Battle_ChuangeRoleHP";
inline constexpr std::string_view kHeroSwitched = "Battle_ChuangeRole";
inline constexpr std::string_view kHeroUnlockedInBattle = "Battle_unlockRole";

}  // namespace pelmora
