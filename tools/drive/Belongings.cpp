// Commands that check what the player owns, and hand over heroes.
#include "config/ItemIds.h"
#include "db/records/DBFloorPoint.h"
#include "db/records/DBItem.h"
#include "db/records/DBRole.h"
#include "db/records/DBUser.h"
#include "drive/Driver.h"

using namespace pelmora;

namespace drive {
namespace {

// Gold, crystal and energy are kept as wallet figures and return early. Anything else is summed
// over the item rows, as one item id can fill several of them; an item with no row gives 0, so
// "owns ITEM 0" can check for its absence.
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

// Works in a fixed order: find the pieces, raise the level, take the old pieces off, put the new
// ones on, set the skills. All checks of the arguments' hero and quality come before the first
// change.
void outfit(Driver&, const Arguments& arguments) {
    constexpr int kTrainedSkills = 4;
    constexpr int kLevelsPerTraining = 6;
    DBRole& heroes = *DBRole::sharedInstance();
    DBItem& bag = *DBItem::sharedInstance();
    const int heroId = arguments.number(0);
    const int quality = arguments.number(2);
    const Row hero = heroes.getRowDataByID(heroId);
    if (!hero) throw Error("there is no such hero");
    // Holds pointers to the catalogue's entries, not copies of them.
    std::vector<const ItemConfig_t*> set;
    for (const auto& [id, item] : ItemConfig::sharedInstance()->items()) {
        if (item.type == kItemType::Equipment && item.owner == heroId && item.quality == quality) set.push_back(&item);
    }
    // Checked before anything changes, so that a wrong quality cannot leave a half-outfitted hero behind.
    if (set.empty()) throw Error("hero {} has no pieces of quality {}", heroId, quality);

    bool levelled = false;
    // One level's span is added per pass: a hero at 10 sent to 13 gets three. A hero already
    // higher keeps its level.
    for (int level = heroes.getExp(hero).level.getInt(); level < arguments.number(1); ++level) {
        heroes.addExp(hero, heroes.getExp(hero).span, levelled);
    }
    // The old pieces come off, also from a slot that the new set leaves empty.
    heroes.setParts(hero, {});
    // Each piece is made new, one of it, and strengthened before it is worn; the slot is then
    // given the id of the row just created.
    for (const ItemConfig_t* item : set) {
        const Row piece = bag.creatItem(item->ID, 1, false);
        bag.strengthenUP(piece, arguments.number(3));
        heroes.setSlot(heroId, item->partsType, piece->id());
    }
    // The whole set of levels is read, entries 1 to 4 are replaced and the set is written back, so
    // other entries keep their values. The division drops the remainder: LEVEL 5 gives skill level
    // 1, LEVEL 20 gives 4. It uses the argument, not the level the hero really has.
    SkillLevels skills = heroes.getSkillsLV(hero);
    for (int index = 1; index <= kTrainedSkills; ++index)
        skills[index] = GInt(1 + arguments.number(1) / kLevelsPerTraining);
    heroes.setSkillsLV(hero, skills);
}

void setFloor(Driver&, const Arguments& arguments) {
    DBFloorPoint::sharedInstance()->setNowFloor(arguments.number(0));
}

const Commands commands{
    {"outfit HERO LEVEL QUALITY STRENGTHEN", "set-up: raises a hero to a level, with a full set and skills to suit",
     outfit},
    {"floor N", "set-up: makes that the tower's next floor", setFloor},
    {"owns ITEM N", "fails unless the wallet or bag holds exactly so many, worn pieces included", expectOwned},
    {"recruit HERO", "set-up: unlocks a hero, with the equipment it comes with", recruit},
};

}  // namespace
}  // namespace drive
