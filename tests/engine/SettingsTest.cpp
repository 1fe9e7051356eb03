/*
 * Checks that settings survive a restart, a damaged file and a write that fails half way. A
 * restart is played by opening a new Settings on the same sandbox folder, so a value is only found
 * if the setter itself stored it. Reading is all or nothing, and a failed write leaves the
 * previous file in place.
 */
#include "engine/core/Settings.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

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
    // Stored by way of a float, this would come back as -2147483648.
    EXPECT_EQ(opened().getInt("stage", 0), -2147483647);
    EXPECT_EQ(opened().getInt("other", 7), 7);
}

TEST(SettingsTest, ADamagedFileGivesTheDefaultsAndIsReplacedByTheNextChange) {
    const pelmora::test::Sandbox sandbox;
    for (const char* damage : {"stage", "stage x\n", "stage 1 2\n", "stage nan\n", "stage 1e999\n", "\xff\xfe\x01"}) {
        files::replace(files::writablePath("settings.txt"), std::string("volume 0.5\n") + damage);
        // The line for the volume is sound in every case, yet the default 1 is expected and not
        // 0.5: one bad line discards the whole file.
        EXPECT_EQ(opened().getFloat("volume", 1), 1) << damage;
        opened().setInt("stage", 3);
        EXPECT_EQ(opened().getInt("stage", 0), 3) << damage;
    }
    EXPECT_THAT(sandbox.log(), testing::HasSubstr("settings.txt"));
}

// Files of the process may grow only so far while it lives, as on a disk that fills up in mid-write.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // By default this signal would end the process at the first write past the limit; ignored,
        // it lets the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limited = before_;
        // Only the soft limit is lowered. The hard one stays, so the destructor may raise it again
        // without privileges.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

TEST(SettingsTest, AWriteCutShortLeavesTheOldFileWholeAndTheNextChangeTriesAgain) {
    const pelmora::test::Sandbox sandbox;
    const std::string path = files::writablePath(kSettingsFile);
    Settings store = opened();
    store.setFloats({{"music", 0.5f}, {"effects", 0.25f}});
    const auto old = files::read(path);
    ASSERT_TRUE(old);
    {
        // Half the old size is too little for the same two keys, so the write starts but cannot
        // finish.
        const FileSizeLimit full(old->size() / 2);
        store.setFloats({{"music", 0.1f}, {"effects", 0.2f}});
    }
    EXPECT_EQ(files::read(path), old);
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
    EXPECT_THAT(sandbox.log(), testing::HasSubstr("cannot write the settings"));
    EXPECT_EQ(opened().getFloat("music", 1), 0.5f);

    // The values in memory are the new ones, so it takes another change, or the same one, to store them.
    store.setFloat("music", 0.1f);
    EXPECT_EQ(opened().getFloat("music", 1), 0.1f);
    // Only the music was set again; the effects come from the change that failed, since a write
    // stores all the values in memory.
    EXPECT_EQ(opened().getFloat("effects", 1), 0.2f);
}

}  // namespace
}  // namespace engine
