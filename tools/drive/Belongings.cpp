// Commands that check what the player owns, and hand over heroes.
#include "config/ItemIds.h"
#include "db/records/DBItem.h"
#include "db/records/DBRole.h"
#include "db/records/DBUser.h"
#include "drive/Driver.h"

using namespace pelmora;

namespace drive {
namespace {

int amountOwned(int itemId) {
    const DBUser& wallet = *DBUser::sharedInstance();
    if (itemId == kGoldItem) return wallet.getGold();
    if (itemId == kCrystalItem) return wallet.getCrystal();
    if (itemId == kEnergyItem) return wallet.getEnergy();
    const DBItem& bag = *DBItem::sharedInstance();
    int amount = 0;
    for (const Row& row : bag.rows()) {
        if (row->getFieldValue_Int("baseID") == itemId) amount += bag.getItemCountByData(row);
    }
    return amount;
}

void expectOwned(Driver&, const Arguments& arguments) {
    const int amount = amountOwned(arguments.number(0));
    if (amount != arguments.number(1)) throw Error("the player owns {}", amount);
}

void recruit(Driver&, const Arguments& arguments) {
    DBRole& heroes = *DBRole::sharedInstance();
    const Row hero = heroes.getRowDataByID(arguments.number(0));
    if (!hero) throw Error("there is no such hero");
    heroes.openRole(hero);
}

const Commands commands{
    {"owns ITEM N", "fails unless the wallet or bag holds exactly so many, worn pieces included", expectOwned},
    {"recruit HERO", "set-up: unlocks a hero, with the equipment it comes with", recruit},
};

}  // namespace
}  // namespace drive
