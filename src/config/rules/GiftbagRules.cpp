// Which gift bag is on offer, given what the player has taken.
#include "config/DataFile.h"
#include "config/tables/GiftbagConfig.h"
#include "config/tables/ItemConfig.h"
#include "config/tables/VipConfig.h"
#include "db/records/DBRole.h"
#include "db/records/DBUser.h"
#include "engine/core/Random.h"

namespace pelmora {
using namespace engine;

namespace {

// The category's current bag when it passes the test, else the first of its chain that does.
template <class Test>
const Giftbag_t* findBag(const Giftbag_t& category, Test test) {
    // getGiftbag can give null once the category and its chain are taken, so it is checked before
    // the test runs. The fallback search does not ask isGetbag and may therefore return a bag the
    // player already has.
    const Giftbag_t* current = category.getGiftbag();
    return current && test(*current) ? current : findFirst(category.chain, test);
}

// The category itself counts as the first bag, ahead of its chain. The pointers lead into the
// category, so they hold only as long as its chain is left unchanged.
std::vector<const Giftbag_t*> untakenBags(const Giftbag_t& category) {
    std::vector<const Giftbag_t*> bags{&category};
    for (const Giftbag_t& bag : category.chain) bags.push_back(&bag);
    std::erase_if(bags, [](const Giftbag_t* bag) { return bag->isGetbag(); });
    return bags;
}

const Giftbag_t* anyUntakenBag(const Giftbag_t& category) {
    const auto bags = untakenBags(category);
    // The empty list has to be caught first, because its upper bound would be -1. With three bags
    // left the bounds are 0 and 2.
    return bags.empty() ? nullptr : bags[randomBetween(0, static_cast<int>(bags.size()) - 1)];
}

}  // namespace

bool Giftbag_t::isGetbag() const {
    // A bag with id 0 never counts as taken, so it stays on offer however often it is bought.
    if (id == 0) return false;
    // A bag tied to a hero counts as taken once that hero is open, even if the bag's own id was
    // never recorded.
    if (hero != 0 && DBRole::isOpen(DBRole::sharedInstance()->getRowDataByID(hero))) return true;
    return DBUser::sharedInstance()->isGetGiftbag(id);
}

// Without `next`, or while this bag is untaken, the bag answers for itself. Otherwise the answer
// is the first untaken bag of the chain, or null when none is left.
const Giftbag_t* Giftbag_t::getGiftbag() const {
    if (!next || !isGetbag()) return this;
    // chainPosition outlives the call, so the next search resumes where this one stopped. If the
    // first two of three chained bags are taken, it rests at 2 and later calls start with the
    // third.
    for (; chainPosition < chain.size(); ++chainPosition) {
        if (!chain[chainPosition].isGetbag()) return &chain[chainPosition];
    }
    return nullptr;
}

void Giftbag_t::save() const {
    // Because isGetbag also looks at the hero, a bag whose hero is already open is not recorded
    // under its own id.
    if (id != 0 && !isGetbag()) DBUser::sharedInstance()->setGiftbagGet(id);
}

const Giftbag_t* GiftbagConfig::getGiftbag_demo(int heroId) const {
    const auto followsHero = [&](const Giftbag_t& bag) { return bag.byHero == heroId; };
    // The match may itself be taken. getGiftbag then moves on within that bag's own chain, and can
    // end in null.
    const Giftbag_t* bag = followsHero(demo_) ? &demo_ : findFirst(demo_.chain, followsHero);
    return bag ? bag->getGiftbag() : nullptr;
}

const Giftbag_t* GiftbagConfig::getGiftbag_byRole(int heroId) const {
    return findBag(demo_, [&](const Giftbag_t& bag) { return bag.hero == heroId; });
}

const Giftbag_t* GiftbagConfig::getGiftbag_byItem(const ItemConfig_t* item) const {
    // A null item fails the test for every bag, so nothing is found.
    return findBag(list_, [&](const Giftbag_t& bag) { return item && bag.item.contains(item->ID); });
}

const Giftbag_t* GiftbagConfig::getGiftbag_byGift(std::string_view gift) const {
    return findBag(list_, [&](const Giftbag_t& bag) { return bag.gift == gift; });
}

const Giftbag_t* GiftbagConfig::getGiftbag_pointEnd() const {
    return anyUntakenBag(point_);
}

const Giftbag_t* GiftbagConfig::getGiftbag_pointRandom() const {
    return anyUntakenBag(point_);
}

const Giftbag_t* GiftbagConfig::getGiftbag_Equipment() const {
    return anyUntakenBag(equipment_);
}

std::vector<const Giftbag_t*> GiftbagConfig::getGiftbag_list() const {
    // An empty `img` on the category withdraws the whole list, chained bags included.
    if (list_.img.empty()) return {};
    return untakenBags(list_);
}

bool GiftbagConfig::buyOrderGiftbag(const Giftbag_t* bag, const OrderCallback& callback) const {
    // The outcome of the payment reaches the caller through the callback; the return value is true
    // either way.
    VipConfig::getInstance()->buyOrder(bag, 0, callback);
    return true;
}

}  // namespace pelmora
