// The game's two formulas over attributes.
#pragma once

#include "config/values/AttrMap.h"

namespace pelmora::GameFormula {

// The damage of a hit before its ratio and critical roll. Element 1 or 2 adds that element's attack and defence.
float BattleAttackFormula(const AttrMap& attacker, const AttrMap& defender, int element);

// The power score that screens show.
int AttrToAbility(const AttrMap& attributes);

}  // namespace pelmora::GameFormula
