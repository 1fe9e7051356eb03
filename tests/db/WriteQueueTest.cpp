// Whatever is asked, and however it is timed against the worker, the file ends up equal to memory.
#include "db/storage/WriteQueue.h"

#include <random>

#include "SaveFixture.h"
#include "db/storage/SqlText.h"

namespace pelmora::test {
namespace {

class Writes : public SaveFixture {
protected:
    // Every field of every bag row, masks included.
    static std::vector<std::string> bagContents() {
        std::vector<std::string> rows;
        for (const Row& row : bag().rows()) rows.push_back(sql::insertRow(DBItem::kTable, *row));
        return rows;
    }
};

TEST_F(Writes, InAnyMixLeaveTheFileEqualToMemory) {
    // The fixed seed repeats the same mix on every run, so only the timing against the worker
    // varies.
    std::mt19937 random(7);
    for (int run = 0; run < 4; ++run) {
        std::vector<Row> held = bag().rows();  // deleted ones stay in here, as they do in an open popup
        for (int step = 0; step < 600; ++step) {
            if (random() % 6 == 0) save().endStep();
            const bool queued = random() % 12 != 0;
            const auto action = random() % 200;
            // Of 200 values, 70 create a row, 100 update one, 29 delete one and the last empties
            // the table. Emptying stops at step 300, which leaves time to fill the bag again.
            if (action < 70 || held.empty()) {
                held.push_back(bag().creatItem(kOre, step, queued));
                continue;
            }
            // Mostly a recent row, whose insert may still wait.
            const Row row = held[held.size() - 1 - random() % std::min<std::size_t>(held.size(), step % 4 ? 4 : 999)];
            if (action < 170) {
                row->setFieldValue_GInt("count", step);
                // The leading quote would end the SQL string early if it were not escaped.
                row->setFieldValue_Str("usedItems", "'" + std::to_string(step));
                save().UpdateDB(DBItem::kTable, row, queued);
            } else if (action < 199) {
                save().DeleteDB(DBItem::kTable, row, queued);
            } else if (step < 300) {
                save().DeleteAllDB(DBItem::kTable, queued);
            }
        }
        // Memory must be read before quitting, because the next call of bagContents() starts the
        // game again from the file.
        const auto inMemory = bagContents();
        quit();
        ASSERT_FALSE(inMemory.empty());
        ASSERT_EQ(bagContents(), inMemory) << "run " << run;
    }
    EXPECT_THAT(sandbox_.log(), testing::Not(testing::HasSubstr("error:")));
}

TEST_F(Writes, NeverGiveADeletedRowsIdToAnother) {
    const Row sold = bag().creatItem(kSword, 1, kQueued);
    save().DeleteDB(DBItem::kTable, sold, kQueued);
    quit();

    // This opens the save again, so the new id has to respect a row that is no longer in the file.
    EXPECT_GT(bag().creatItem(kRing, 1, kQueued)->id(), sold->id());
    EXPECT_EQ(sold->getFieldValue_Int("baseID"), kSword);
}

// Uses the queue alone, without a save. The updates match the delete in both table and id, in
// table only, and in id only, so each half of the match is tested by itself.
TEST(WriteQueue, ADeleteDropsOnlyTheWaitingUpdateOfItsOwnRow) {
    using enum kSqlite3Type;
    WriteQueue queue;
    queue.add({"item", 2, Update, ""});
    queue.add({"item", 3, Update, ""});
    queue.add({"role", 2, Update, ""});
    queue.add({"item", 2, Delete, ""});

    EXPECT_FALSE(queue.isInSqlVec("item", Update, 2));
    EXPECT_TRUE(queue.isInSqlVec("item", Delete, 2));
    EXPECT_TRUE(queue.isInSqlVec("item", Update, 3));
    EXPECT_TRUE(queue.isInSqlVec("role", Update, 2));
}

}  // namespace
}  // namespace pelmora::test
