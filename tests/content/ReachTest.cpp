// Whatever the game shows as something to get, a player must be able to get.
#include <gtest/gtest.h>

#include <algorithm>

#include "Shipped.h"
#include "config/values/Parame.h"

namespace pelmora::test {
namespace {

// Takes the ids of one row, so "7:2|8:1" gives 7 and 8. Unlike idsAt it accepts an empty column,
// since a single row may well have nothing there.
Names idsIn(const engine::XmlElement& row, std::initializer_list<const char*> columns) {
    Names ids;
    for (const char* column : columns) {
        for (const auto& entry : split(row.text(column), '|')) ids.insert(split(entry, ':').at(0));
    }
    return ids;
}

Names itemsGivenOutright() {
    Names items;
    for (const char* column :
         {"Achievement/ach/item", "Copy/Stage/firstItem", "FloorPoint/FloorWave/dropItem", "Giftbag/bag/item",
          "Monster/Hero/giveItem", "PracticeDay/collect/itemID", "ShopItem/ShopItem/itemID",
          "ShopProps/ShopItem/itemID", "Signin/lj/item", "Signin/day/item", "Vip/level/item", "Vip/oncebag/item",
          "Vip/cumulativebag/item", "Vip/onlinetime/item", "Vip/energy/item"}) {
        items.merge(idsAt(column));
    }
    // A drop library gives something only if a checkpoint group, a trap or a drop object uses it;
    // the contents of the others are not counted as a source.
    Names placed = idsAt("Checkpoint/Group/dropLib");
    placed.merge(idsAt("MapObject/TrapObject/dropLib"));
    placed.merge(idsAt("MapObject/DropObject/libID"));
    for (const auto& library : rows("Drop/DropLib")) {
        if (!placed.contains(textOf(library, "ID"))) continue;
        for (const auto& drop : library.children()) items.merge(idsIn(drop, {"itemMap"}));
    }
    return items;
}

// Adds what advancing, dismantling or opening the items yields.
void addYields(Names& items) {
    for (const auto& item : rows("Item/Item")) {
        if (!items.contains(textOf(item, "ID"))) continue;
        // The set grows during the walk, so a later row sees what an earlier one added. A yield
        // that belongs to an earlier row has to wait for the next call.
        items.merge(idsIn(item, {"qualityNext", "resolveItem"}));
        for (const auto& chest : rows("Chest/chest")) {
            if (chest.text("id") != item.text("openid")) continue;
            for (const auto& prize : chest.children()) items.merge(idsIn(prize, {"itemID", "itemIDByRole"}));
        }
    }
}

TEST(Reach, EveryItemHasASource) {
    Names items = itemsGivenOutright();
    // Repeats until a pass adds nothing. With a chain where item 9 turns into 5 and 5 into 2, rows
    // in rising order need one pass for each step. The set only grows and the tables are finite,
    // so the loop ends.
    for (std::size_t known = 0; known != items.size(); addYields(items)) known = items.size();
    for (const std::string& id : idsAt("Item/Item/ID")) EXPECT_TRUE(items.contains(id)) << "item " << id;
}

// Those of one chapter, or with `id` just that one.
int stageCount(int level, int chapter, int id = 0) {
    int count = 0;
    for (const auto& difficulty : rows("Copy/CopyLevel")) {
        for (const auto& group : difficulty.children("Chapter")) {
            if (difficulty.get<int>("level") != level || group.get<int>("chapter") != chapter) continue;
            // Each comparison adds 0 or 1, so with an id the result is 1 when the stage exists
            // exactly once in that chapter.
            for (const auto& stage : group.children("Stage")) count += id == 0 || stage.get<int>("ID") == id;
        }
    }
    return count;
}

int highest(std::string_view place, const char* column) {
    // Starting from 0 means that an empty table allows no goal above 0.
    int most = 0;
    for (const auto& row : rows(place)) most = std::max(most, row.get<int>(column));
    return most;
}

// Counters only grow, so for them it is enough that the rules know the kind.
bool canBeMet(const std::string& trigger, const parame_t& goal) {
    constexpr int kStarsToAStage = 3;
    const auto number = [&](int index) { return goal.getParameInt(index); };
    // For inPanel the kind is the second parameter, for the other triggers the first. The tests on
    // the kind stand before most of those on the trigger, so that stage goals are judged alike
    // whichever trigger carries them.
    const std::string kind = goal.getParameStr(trigger == "inPanel" ? 1 : 0);
    if (trigger == "role") return number(1) <= highest("Level/Level", "lv");
    if (trigger == "vip") return number(0) <= highest("Vip/level", "lv");
    if (kind == "pointTs") return stageCount(number(1), number(2), number(3)) == 1;
    // At least one star is asked for, so a chapter without stages fails even when the goal gives
    // no number. Four stages allow up to 12.
    if (kind == "pointZj") return std::max(1, number(4)) <= kStarsToAStage * stageCount(number(1), number(2));
    if (goal.getParameStr(2) == "check") return number(4) <= highest("Strengthen/StrengthenLV", "lv");
    if (trigger == "inPanel") return Names{"qh", "jj", "day_qh", "day_jj"}.contains(kind);
    if (trigger == "inGame") return kind == "time";
    if (trigger != "inBattle") return Names{"inShop", "inShopWqk", "topup"}.contains(trigger);
    // Only inBattle gets this far. A trigger or kind that is in none of the lists fails the test,
    // so a new one must be added here too.
    return Names{"killMonsterNum", "killMonsterBossNum", "getGoldNum", "day_killMonsterNum"}.contains(kind);
}

TEST(Reach, EveryAchievementAsksForSomethingThatExists) {
    for (const auto& row : rows("Achievement/ach")) {
        EXPECT_TRUE(canBeMet(textOf(row, "execute"), row.get<parame_t>("parame"))) << row.text("title");
    }
}

TEST(Reach, EveryLockOpensWithAStageThatItDoesNotItselfLock) {
    constexpr int kDifficultyButtons = 10000;  // plus the difficulty
    for (const auto& row : rows("Open/open")) {
        const auto lock = row.get<parame_t>("parame");
        const int level = lock.getParameInt(2);
        EXPECT_EQ(lock.getParameStr(1), "battle") << row.text("desc");
        EXPECT_EQ(stageCount(level, lock.getParameInt(3), lock.getParameInt(4)), 1) << row.text("desc");
        const int lockedLevel = lock.getParameInt(0) - kDifficultyButtons;
        // 10002 stands for difficulty 2, which a stage of difficulty 1 may open but one of
        // difficulty 2 or higher may not. Numbers up to 10000 give 0 or less and are no difficulty
        // buttons.
        EXPECT_FALSE(lockedLevel > 0 && lockedLevel <= level) << row.text("desc");
    }
}

}  // namespace
}  // namespace pelmora::test
