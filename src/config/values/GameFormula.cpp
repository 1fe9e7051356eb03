#include "config/values/GameFormula.h"

#include <cstdint>
#include <initializer_list>

#include "engine/core/Numbers.h"

namespace pelmora::GameFormula {
namespace {

constexpr float kAttackWorth = 1.2f;
constexpr float kDefenceWorth = 1.1f;
constexpr float kHealthWorth = 0.1f;
constexpr float kCritWorth = 3.0f;

std::int64_t sum(const AttrMap& attributes, std::initializer_list<Attr> keys) {
    std::int64_t total = 0;
    for (const Attr key : keys) total += attributes.get(key);
    return total;
}

}  // namespace

float BattleAttackFormula(const AttrMap& attacker, const AttrMap& defender, int element) {
    std::int64_t attack = attacker.get(Attr::atn);
    std::int64_t defence = defender.get(Attr::def);
    if (element == 1 || element == 2) {
        attack += attacker.get(element == 1 ? Attr::atn1 : Attr::atn2);
        defence += defender.get(element == 1 ? Attr::def1 : Attr::def2);
    }
    if (attack + defence == 0) return 0;
    return static_cast<float>(attack) / static_cast<float>(attack + defence) * static_cast<float>(attack);
}

int AttrToAbility(const AttrMap& attributes) {
    const auto worth = [&](std::initializer_list<Attr> keys, float each) {
        return static_cast<float>(sum(attributes, keys)) * each;
    };
    return engine::truncateToInt(worth({Attr::atn, Attr::atn1, Attr::atn2}, kAttackWorth) +
                                 worth({Attr::def, Attr::def1, Attr::def2}, kDefenceWorth) +
                                 worth({Attr::hp}, kHealthWorth) + worth({Attr::crit}, kCritWorth));
}

}  // namespace pelmora::GameFormula
