#include "engine/core/Settings.h"

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "support/Sandbox.h"

namespace engine {
namespace {

Settings opened() {
    Settings store;
    store.open();
    return store;
}

TEST(SettingsTest, ValuesAreThereAtTheNextStart) {
    const pelmora::test::Sandbox sandbox;
    opened().setFloat("volume", 0.35f);
    opened().setInt("stage", -2147483647);
    EXPECT_EQ(opened().getFloat("volume", 1), 0.35f);
    EXPECT_EQ(opened().getInt("stage", 0), -2147483647);
    EXPECT_EQ(opened().getInt("other", 7), 7);
}

TEST(SettingsTest, ADamagedFileGivesTheDefaultsAndIsReplacedByTheNextChange) {
    const pelmora::test::Sandbox sandbox;
    for (const char* damage : {"stage", "stage x\n", "stage 1 2\n", "stage nan\n", "stage 1e999\n", "\xff\xfe\x01"}) {
        files::replace(files::writablePath("settings.txt"), std::string("volume 0.5\n") + damage);
        EXPECT_EQ(opened().getFloat("volume", 1), 1) << damage;
        opened().setInt("stage", 3);
        EXPECT_EQ(opened().getInt("stage", 0), 3) << damage;
    }
    EXPECT_THAT(sandbox.log(), testing::HasSubstr("settings.txt"));
}

}  // namespace
}  // namespace engine
