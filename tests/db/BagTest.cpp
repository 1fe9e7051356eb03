/*
 * Plays through what can happen to goods in the bag: gaining, paying, wearing, selling, forging
 * and advancing. Each test acts through the bag, the heroes and the user, then compares the stored
 * amounts with the tips and panels that the shell recorded. Several call quit() between the
 * changes and the last checks; a Row taken before it is not used afterwards but looked up again.
 */
#include "db/Bag.h"

#include <climits>

#include "SaveFixture.h"
#include "config/ItemIds.h"
#include "config/values/ToolUtil.h"

namespace pelmora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using ToolUtil::StringToItems;

using Bag = SaveFixture;

TEST_F(Bag, StacksGoodsSeparatesPiecesAndPaysCurrencyIntoTheWallet) {
    // The factor applies to each count: 2 gold become 3, 1.5 ore become 2, and 2 pieces become 3.
    // The unknown item 999 gives no tip and only leaves a line in the log.
    addItemsToBag(StringToItems("1:2|10:1|20:2|999:1"), true, 1.5f);
    addItemToBag(kOre, 4, false);
    EXPECT_THAT(shell_.tips, ElementsAre("Got Gold *3", "Got Ore *2", testing::EndsWith(" *3")));
    EXPECT_THAT(sandbox_.log(), testing::HasSubstr("999"));
    quit();

    EXPECT_EQ(user().getGold(), 3);
    EXPECT_EQ(bag().getItemCountByBaseID(kOre), 6);
    EXPECT_EQ(bag().getPackageItems(1, kItemType::Equipment).size(), 3u);
    // One row for the stack of ore and one for each of the three pieces; gold takes none.
    EXPECT_EQ(bag().rows().size(), 4u);
}

TEST_F(Bag, TakesAPriceWholeOrNotAtAll) {
    addItemsToBag(StringToItems("1:100|10:2"), false);

    // The gold would suffice, but ore is one short and herb is missing, so nothing is taken. The
    // tip names both, while a panel opens for the ore alone.
    EXPECT_FALSE(removeItemsFromBag(StringToItems("1:100|11:1|10:3"), true));
    EXPECT_THAT(shell_.tips, ElementsAre("<Ore><Herb> lacking"));
    EXPECT_THAT(shell_.panels, ElementsAre(Pair(144, kOre)));
    // A negative price is refused, as taking away -5 would otherwise add gold.
    EXPECT_FALSE(removeItemFromBag(kGoldItem, -5, false));
    EXPECT_EQ(user().getGold(), 100);

    // The entry for item 0 asks for nothing and does not stop the payment.
    EXPECT_TRUE(removeItemsFromBag(StringToItems("0:9|1:100|10:2"), true));
    EXPECT_EQ(user().getGold(), 0);
    EXPECT_THAT(bag().getPackageItems(1, kItemType::Props), IsEmpty());
}

TEST_F(Bag, NeverWrapsAFortuneOrOwesGold) {
    // The second round would pass INT_MAX, so each amount must stop there.
    for (int twice = 0; twice < 2; ++twice) {
        for (const int item : {kGoldItem, kCrystalItem, kOre}) addItemToBag(item, INT_MAX, false);
    }
    EXPECT_EQ(user().getGold(), INT_MAX);
    EXPECT_EQ(user().getCrystal(), INT_MAX);
    EXPECT_EQ(bag().getItemCountByBaseID(kOre), INT_MAX);
    // INT_MAX + INT_MIN is -1, which has to end as 0.
    user().addGold(INT_MIN);
    EXPECT_EQ(user().getGold(), 0);
}

TEST_F(Bag, LetsANewPieceBeWornAtOnceAndHidesItFromItsWearer) {
    const Row sword = bag().creatItem(kSword, 1, kQueued);
    const Row ring = bag().creatItem(kRing, 1, kQueued);
    const Row bow = bag().creatItem(kBow, 1, kQueued);
    heroes().setSlot(1, kWeaponSlot, sword->id());
    // The worn sword is listed for neither hero, and the bow only for hero 2, while the ring is
    // open to both.
    EXPECT_THAT(bag().getPackageItems(1, kItemType::Equipment), ElementsAre(ring));
    EXPECT_THAT(bag().getPackageItems(2, kItemType::Equipment), ElementsAre(ring, bow));
    quit();

    ASSERT_TRUE(heroes().getPartsConfig(1));
    EXPECT_EQ(heroes().getPartsConfig(1)->ID, kSword);
}

TEST_F(Bag, SellsOnlyWhatIsThereAndTakesASoldPieceOff) {
    const Row sword = bag().creatItem(kSword, 1, kQueued);
    heroes().setSlot(1, kWeaponSlot, sword->id());
    bag().deleteItem(sword, 1, true);
    // The row is still held here although its piece is gone, so selling or forging it again must
    // change nothing: the 50 gold are paid once and no forging is counted.
    bag().deleteItem(sword, 1, true);
    bag().strengthenUP(sword, 1);
    EXPECT_EQ(user().getGold(), 50);

    const Row ore = bag().creatItem(kOre, 3, kQueued);
    bag().deleteItem(ore, 1, true);
    EXPECT_EQ(bag().getItemCountByData(ore), 2);
    // Asks for nine when two are left and is paid for two, so all three ore bring 7 each.
    bag().deleteItem(ore, 9, true);
    quit();

    EXPECT_EQ(user().getGold(), 50 + 3 * 7);
    EXPECT_THAT(bag().rows(), IsEmpty());
    EXPECT_EQ(heroes().getParts(hero(1))[kWeaponSlot], 0);
    EXPECT_EQ(counters().getEquipQhNum(), 0);
}

TEST_F(Bag, RemembersTheWorkOnAPieceAndAddsItToItsWearer) {
    const Row sword = bag().creatItem(kSword, 1, kQueued);
    heroes().setSlot(1, kWeaponSlot, sword->id());
    bag().strengthenUP(sword, 2);
    bag().itemUsedAdd(sword, StringToItems("10:2"));
    // Adds to the record instead of replacing it: 2 + 3 = 5 ore, next to 30 gold.
    bag().itemUsedAdd(sword, StringToItems("1:30|10:3"));
    quit();

    const ItemMap used = bag().getItemUsed(bag().getItemByBaseID(kSword));
    EXPECT_EQ(countOf(used, kGoldItem), 30);
    EXPECT_EQ(countOf(used, kOre), 5);
    const AttrMap attributes = heroes().getRoleAttr(hero(1));
    EXPECT_EQ(attributes.get(Attr::atn), 20 + 3 + 10 + 4);
    EXPECT_EQ(attributes.get(Attr::crit), 2);
    // The sum is 44.4 + 10 + 6 = 60.4, and the fraction is dropped.
    EXPECT_EQ(heroes().getAllAbility(), 60);  // 37 x 1.2 + 100 x 0.1 + 2 x 3
}

TEST_F(Bag, AdvancesAPieceOnlyAtBothItsLevels) {
    const ItemConfig_t& sword = *ItemConfig::sharedInstance()->getItemConfig(kSword);
    // The forge level of 3 is enough, but the hero is still at level 1. After the experience it is
    // the other way round with 2. Each refusal leaves the tip for the level that is lacking, and
    // the success leaves none.
    EXPECT_FALSE(sword.isQualityNext(3));

    bool levelled = false;
    heroes().addExp(hero(1), 100, levelled);
    EXPECT_FALSE(sword.isQualityNext(2));
    EXPECT_TRUE(sword.isQualityNext(3));
    EXPECT_THAT(shell_.tips, ElementsAre("Hero level 2", "Forge to 3, 100%s"));
}

}  // namespace
}  // namespace pelmora::test
