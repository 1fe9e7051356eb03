// The perks of the player's VIP level, and paying for offers.
#include "config/ItemIds.h"
#include "config/Notices.h"
#include "config/ShellLink.h"
#include "config/tables/ItemConfig.h"
#include "config/tables/VipConfig.h"
#include "db/Bag.h"
#include "db/records/DBUser.h"
#include "engine/core/Notifications.h"

namespace pelmora {
using namespace engine;

namespace {

// Places in Vip_t::bonusCheckpoint.
constexpr std::size_t kAutoBattlePerk = 0;
constexpr std::size_t kGoldPerk = 2;
constexpr std::size_t kExpPerk = 3;

// The fallback for both bonuses, so a player without the perk keeps the plain amount.
constexpr int kNoBonusPercent = 100;

// `without` covers both a missing level and a list that is too short: with two entries, the gold
// perk at place 2 falls back.
int perk(const Vip_t* level, std::size_t place, int without) {
    return level && place < level->bonusCheckpoint.size() ? level->bonusCheckpoint[place] : without;
}

}  // namespace

const Vip_t* VipConfig::getVipCur() const {
    // The level is worked out from the recorded spending at each call, so it follows a top-up
    // without being refreshed.
    return getVipLvExp(DBUser::sharedInstance()->getUsedRMB());
}

bool VipConfig::isOpenAuto() const {
    // Only the value 1 opens it; any other number counts as closed.
    return perk(getVipCur(), kAutoBattlePerk, 0) == 1;
}

int VipConfig::getBonusGoldPercent() const {
    return perk(getVipCur(), kGoldPerk, kNoBonusPercent);
}

int VipConfig::getBonusExpPercent() const {
    return perk(getVipCur(), kExpPerk, kNoBonusPercent);
}

int VipConfig::getPracticeDayGoNum(int mode) const {
    const Vip_t* level = getVipCur();
    return level ? level->practiceTries(mode) : 0;
}

bool VipConfig::buyOrder(const TopupBase_t* offer, int /*amount*/, const OrderCallback& callback) const {
    // The price leaves the bag before anyone is told. A null offer is never charged and counts as
    // unpaid.
    const bool paid = offer && removeItemsFromBag(offer->buy, /*tips=*/true);
    // The callback also runs on failure, with an empty string, so a waiting caller always gets an
    // answer. The notice goes out after it, and only for a paid offer.
    if (callback) callback(paid ? kOrderPaid : "");
    if (paid) notifications().post(notice::kOfferBought);
    return paid;
}

// Nothing is taken from the bag here; the purchase is only reported, with its crystal price. A
// price without crystals or an unknown item returns false and reports nothing.
bool VipConfig::buyItem(const ItemMap& price, int itemId, int count) const {
    const int crystals = countOf(price, kCrystalItem);
    if (crystals == 0 || !ItemConfig::sharedInstance()->getItemConfig(itemId)) return false;
    shellLink().reportPurchase(itemId, count, crystals);
    return true;
}

}  // namespace pelmora
