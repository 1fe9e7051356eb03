// What the stage details and the tower both tell before a fight: the boss, the drops and the suggested heroes.
#pragma once

#include <vector>

#include "config/values/ItemMap.h"

namespace engine {
class Node;
}

namespace pelmora {

class PersonStandyNode;

// An unknown boss changes nothing.
void showBoss(engine::Node& layout, PersonStandyNode& figure, int bossId);
// In the nodes "drop_1", "drop_2" ..., as far as the layout has them.
void showDrops(engine::Node& layout, const ItemMap& drops);

// In the buttons "roleBtn_1" to "roleBtn_3". A locked hero is grey, and puts a red dot on the team button.
void showSuggestedHeroes(engine::Node& layout, const std::vector<int>& heroIds);
// Answers a tap on any of those buttons with the hero's card or the hero shop; other buttons are ignored.
void answerSuggestedHero(const engine::Node& button);

}  // namespace pelmora
