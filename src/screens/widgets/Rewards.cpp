/*
 * Fills holders from the layouts with reward icons, claim buttons and stressed lines. Placing
 * something empties its holder first, so a reused cell does not stack icons. A claim passes from
 * two flags through claimOf() to the button's state and title, while grantReward() pays out and
 * leaves it to the caller to record the claim.
 */
#include "screens/widgets/Rewards.h"

#include "config/tables/LanguageConfig.h"
#include "db/Bag.h"
#include "shell/services/AudioResource.h"
#include "shell/tips/MdlTipmsg.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr Color kStress{255, 123, 107};  // a red that can be read on slate blue

}  // namespace

ItemIcon& placeIcon(Node& holder, int itemId, std::string label) {
    holder.removeAllChildren();
    ItemIcon& icon = holder.add<ItemIcon>();
    icon.showOperationButtons = false;
    icon.setItemConfigID(itemId, std::move(label));
    icon.setScale(ItemIcon::kSmallScale);
    icon.setPosition(holder.size().centre());
    return icon;
}

ItemIcon& placeIcon(Node& holder, const ItemData_t& reward) {
    return placeIcon(holder, reward.id, std::to_string(reward.count.getInt()));
}

void showRewards(Node& cell, int firstTag, int slots, const ItemMap& rewards) {
    auto reward = rewards.begin();
    for (int tag = firstTag; tag < firstTag + slots; ++tag) {
        Node& slot = cell.need(tag);
        // With four slots from tag 10 and two rewards, tags 10 and 11 are filled while 12 and 13
        // hide. The same test keeps the iterator from moving past the end. Rewards beyond the last
        // slot are not shown.
        slot.setVisible(reward != rewards.end());
        if (slot.visible()) placeIcon(slot, (reward++)->second);
    }
}

Claim claimOf(bool taken, bool earned) {
    // Tested first, so a reward both earned and taken cannot be claimed again.
    if (taken) return Claim::Taken;
    return earned ? Claim::Ready : Claim::NotYet;
}

void showClaim(Button& button, Claim claim) {
    button.setEnabled(claim == Claim::Ready);
    button.setTitle(word(claim == Claim::Taken ? "tips_userget" : "tips_get"));
}

void grantReward(const ItemMap& reward) {
    addItemsToBag(reward, true);
    playSound("snd_confirm");
}

RichText& placeStressedLine(Node& holder, std::string_view beforeKey, std::string number, std::string_view afterKey) {
    holder.removeAllChildren();
    RichText& line = holder.add<RichText>();
    line.append(MdlTipmsg::createRichElementText(word(beforeKey), kWhite));
    line.append(MdlTipmsg::createRichElementText(std::move(number), kStress));
    line.append(MdlTipmsg::createRichElementText(word(afterKey), kWhite));
    return line;
}

}  // namespace pelmora
