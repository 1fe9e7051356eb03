// Where the player stands with each of the VIP centre's rewards.
#pragma once

#include "config/tables/VipConfig.h"
#include "screens/widgets/Rewards.h"

namespace pelmora::VipClaims {

struct BagState {
    int points = 0;  // what counts toward the bag's threshold
    int left = 0;    // claims
    Claim claim = Claim::NotYet;
};

Claim levelGift(const Vip_t& level);
BagState onceBag(const Oncebag_t& bag);
BagState cumulativeBag(const Cumulativebag_t& bag);
Claim onlineReward(const Onlinetime_t& reward);

}  // namespace pelmora::VipClaims
