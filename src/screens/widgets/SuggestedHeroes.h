// The row of heroes that a stage or a tower floor suggests: the buttons "roleBtn_1" to "roleBtn_3", and "teamBtn".
#pragma once

#include <vector>

namespace engine {
class Node;
}

namespace pelmora {

// A hero who is still locked is grey, and puts a red dot on the team button.
void showSuggestedHeroes(engine::Node& layout, const std::vector<int>& heroIds);
// Answers a tap on any of those buttons with the hero's card or the hero shop; other buttons are ignored.
void answerSuggestedHero(const engine::Node& button);

}  // namespace pelmora
