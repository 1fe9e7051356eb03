// Rewards on show, and the buttons that claim them.
#pragma once

#include "config/values/ItemMap.h"
#include "engine/ui/RichText.h"
#include "shell/widgets/ItemIcon.h"

namespace pelmora {

// Replaces what the holder has with an icon in its middle, whose popup only describes.
ItemIcon& placeIcon(engine::Node& holder, int itemId, std::string label);
ItemIcon& placeIcon(engine::Node& holder, const ItemData_t& reward);
// Fills the cell's children tagged `firstTag` and up, in item order, and hides those left over.
void showRewards(engine::Node& cell, int firstTag, int slots, const ItemMap& rewards);

enum class Claim { NotYet, Ready, Taken };
Claim claimOf(bool taken, bool earned);
void showClaim(engine::Button& button, Claim claim);
// Adds to the bag, with tips and the sound of a claim.
void grantReward(const ItemMap& reward);

// Replaces what the holder has with a line that stresses a number between two words.
engine::RichText& placeStressedLine(engine::Node& holder, std::string_view beforeKey, std::string number,
                                    std::string_view afterKey);

}  // namespace pelmora
