/*
 * Writes a chest table into a sandbox and reads it back. Of two chests with id 1 the first is
 * kept, so num is 2 and not 9, and 503 is lost because no bar follows it.
 */
#include "config/tables/ChestConfig.h"

#include <gmock/gmock.h>

#include "support/Sandbox.h"

namespace pelmora {
namespace {

TEST(ChestConfig, KeepsTheFirstChestOfAnIdAndReadsOnlyBarTerminatedItems) {
    const test::Sandbox sandbox;
    sandbox.addAsset("config/ChestConfig.xml", R"(<root>
        <chest id="1" num="2"><Item itemIDByRole="501|502|503"/></chest>
        <chest id="1" num="9"/>
    </root>)");
    // Drops a table loaded earlier, so the next access reads this file.
    ChestConfig::deleteInstance();

    const ChestBox_t* chest = ChestConfig::getInstance()->getConfigChest(1);
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->num, 2);
    EXPECT_THAT(chest->items.at(0).itemIDByRole, testing::ElementsAre(501, 502));
    EXPECT_FALSE(ChestConfig::getInstance()->getConfigChest(2));
}

}  // namespace
}  // namespace pelmora
