/*
 * Works out claim states from the VIP configuration and the player's records, passing claimOf
 * whether a reward was taken and whether its condition is met. Both kinds of bag share stateOf and
 * differ in their source of points and claims.
 */
#include "screens/VipClaims.h"

#include "config/values/Arithmetic.h"
#include "db/records/DBUser.h"
#include "db/records/DBVip.h"

namespace pelmora::VipClaims {

namespace {

BagState stateOf(const Oncebag_t& bag, int points, int claimed) {
    // With a count of 3, a yuan of 100, 120 points and 1 claim, 2 are left, the bag is not used up
    // and the threshold is met.
    return {points, bag.count - claimed, claimOf(claimed >= bag.count, points >= bag.yuan)};
}

}  // namespace

Claim levelGift(const Vip_t& level) {
    const Vip_t* reached = VipConfig::getInstance()->getVipCur();
    // A null current level counts as nothing reached, and levels below 1 do not qualify.
    return claimOf(DBVip::getInstance()->isVipGet(level.lv), level.lv >= 1 && reached && reached->lv >= level.lv);
}

BagState onceBag(const Oncebag_t& bag) {
    return stateOf(bag, DBUser::sharedInstance()->getUsedRMBOnce(), DBVip::getInstance()->getOncebagCount(bag.id));
}

BagState cumulativeBag(const Cumulativebag_t& bag) {
    return stateOf(bag, DBUser::sharedInstance()->getUsedRMB(), DBVip::getInstance()->getCumulativebagCount(bag.id));
}

Claim onlineReward(const Onlinetime_t& reward) {
    // The run time must exceed the product, not just equal it: a time of 5 needs more than 300.
    return claimOf(DBVip::getInstance()->isOnlinetimeUse(reward.id),
                   cappedProduct(reward.time, 60) < DBUser::sharedInstance()->getRunTime());
}

}  // namespace pelmora::VipClaims
