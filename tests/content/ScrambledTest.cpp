// A build with scrambled tables must play by the same numbers.
#include <gmock/gmock.h>

#include "Shipped.h"
#include "bake/Bake.h"
#include "config/Base64.h"
#include "config/BuildSettings.h"
#include "support/Sandbox.h"

namespace pelmora::test {
namespace {

namespace fs = std::filesystem;

TEST(Scrambled, CopiesOfTheShippedTablesReadTheSame) {
    const Sandbox sandbox;
    const fs::path sources = SOURCE_FOLDER "/content";
    bake::Options options;
    options.content = sandbox.saveFolder() + "/content";
    options.assets = sandbox.assetFolder();
    options.scrambleAlphabet = kScrambleAlphabet;
    // The tables and the files that are only ever included: pictures and sounds would take minutes.
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        const fs::path file = entry.path().lexically_relative(sources);
        const bool wanted = *file.begin() == "config" || file.filename().string().starts_with('_');
        if (!wanted || !entry.is_regular_file()) continue;
        fs::create_directories((options.content / file).parent_path());
        fs::copy_file(entry, options.content / file);
    }
    ASSERT_THAT(bake::run(options).errors, testing::IsEmpty());

    for (const auto& entry : fs::directory_iterator(kAssets / "config")) {
        const fs::path table = fs::path("config") / entry.path().stem().replace_extension(".xml");
        EXPECT_FALSE(fs::exists(options.assets / table)) << table;
        EXPECT_TRUE(Base64Help::xmlDecode(options.assets / table) == Base64Help::xmlDecode(kAssets / table)) << table;
    }
}

}  // namespace
}  // namespace pelmora::test
