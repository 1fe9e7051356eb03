// How data files are found and read, and the lookups and draws that do more than return a record.
#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "bake/Bake.h"
#include "config/AllTables.h"
#include "config/BuildSettings.h"
#include "config/tables/ChestConfig.h"
#include "config/tables/CopyConfig.h"
#include "config/tables/DropConfig.h"
#include "config/tables/ItemConfig.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/LevelConfig.h"
#include "config/tables/PersonConfig.h"
#include "config/tables/PracticeDayConfig.h"
#include "engine/core/Random.h"
#include "support/Sandbox.h"

namespace pelmora {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Tables are loaded on first use and then kept. Each test therefore writes its files through
// setTable, which forgets what was loaded, and the destructor does the same for the test that
// follows.
class Tables : public testing::Test {
protected:
    // A fixed seed makes the draws repeat from run to run.
    Tables() { engine::seedRandom(1); }
    ~Tables() override { releaseAllTables(); }

    void setTable(const std::string& name, const std::string& elements) const {
        sandbox_.addAsset("config/" + name + ".xml", "<root>" + elements + "</root>");
        // All tables go, not just the one rewritten, so records fetched before this call must not
        // be used after it.
        releaseAllTables();
    }

    test::Sandbox sandbox_;
};

TEST_F(Tables, ThatAreMissingOrMalformedComeUpEmptyAndAreNamed) {
    // The second element breaks off. The first is intact but is not kept either: a file that
    // cannot be parsed yields no records.
    setTable("ItemConfig", R"(<Item ID="1"/><Item ID=)");
    loadStartupTables();
    EXPECT_THAT(ItemConfig::sharedInstance()->items(), IsEmpty());
    EXPECT_EQ(LanguageConfig::sharedInstance()->getTips(), "");
    EXPECT_THAT(sandbox_.log(), HasSubstr("config/ItemConfig.xml"));
    EXPECT_THAT(sandbox_.log(), HasSubstr("config/LevelConfig.xml"));
}

TEST_F(Tables, AreReadFromTheBakedScrambledCopyBeforeThePlainOne) {
    // Three lengths, for the three ways in which base64 ends.
    for (const std::string text : {"Größe ✓", "Größe ✓.", "Größe ✓.."}) {
        sandbox_.addAsset("../content/config/LanguageConfig.xml",
                          "<root><WordConfig default='EN'><Word Key='k' EN='" + text + "'/></WordConfig></root>");
        bake::Options options;
        // The source folder lies beside the asset folder, where the path with the two dots has put
        // the file.
        options.content = std::filesystem::path(sandbox_.assetFolder()).parent_path() / "content";
        options.assets = sandbox_.assetFolder();
        options.scrambleAlphabet = kScrambleAlphabet;
        ASSERT_THAT(bake::run(options).errors, IsEmpty());
        // An empty plain table now stands next to the baked one. If it were read first, the word
        // would not be found and "k" itself would come back.
        setTable("LanguageConfig", "");

        EXPECT_EQ(word("k"), text);
    }
}

TEST_F(Tables, NameEquipmentWithItsQualityAndLetAnUnknownWordStandForItself) {
    // The key sword occurs twice and the first entry counts. Type 2 gets the translated name and
    // the quality's suffix, Sword and III, while type 1 keeps the bare key.
    setTable("LanguageConfig", R"(<WordConfig default="EN"><Word Key="sword" EN="Sword"/><Word Key="sword" EN="Late"/>
        <Word Key="item_name_quality_3" EN=" III"/><Word Key="foreign" CHS="x"/></WordConfig>)");
    setTable("ItemConfig", R"(<Item ID="1" type="2" name="sword" quality="3"/><Item ID="2" type="1" name="sword"/>)");
    EXPECT_EQ(ItemConfig::sharedInstance()->getItemConfig(1)->name, "Sword III");
    EXPECT_EQ(ItemConfig::sharedInstance()->getItemConfig(2)->name, "sword");
    EXPECT_EQ(word("unknown"), "unknown");
    // A key that exists but has no text in the chosen language gives an empty string, unlike an
    // unknown key.
    EXPECT_EQ(word("foreign"), "");
}

TEST_F(Tables, StopLevelsAtTheMaximum) {
    setTable("LevelConfig",
             R"(<Level lv="1" exp="5" maxLevel="2"/><Level lv="2" exp="100"/><Level lv="3" exp="250"/>)");
    const LevelConfig& levels = *LevelConfig::sharedInstance();
    // Less than the first level's 5 points gives no level at all, so callers must expect null.
    EXPECT_FALSE(levels.getLevelConfigByExp(4));
    // Exactly 100 points reach level 2. 9999 would be enough for level 3, but maxLevel in the
    // first row ends the climb at 2.
    for (const auto& [exp, level] : {std::pair{99, 1}, {100, 2}, {9999, 2}}) {
        EXPECT_EQ(levels.getLevelConfigByExp(exp)->lv, level) << exp;
    }
}

TEST_F(Tables, TurnAFightersSixtyFramesIntoTheBattlesForty) {
    setTable("PersonConfig", R"(<Person ID="1" gravity="2" jumpSpeed="20">
        <Attack ID="1"><Move frame="30" speed="6,-3"/></Attack></Person>)");
    const Person_t& person = *PersonConfig::sharedInstance()->getPersonConfig(1);
    // Speeds and gravity grow by 60 / 40 = 1.5 and durations shrink by it, so 30 frames become 20.
    // The jump grows by the root of 1.5, which keeps its height: 20² / (2 · 2) = 100 and 24.49² /
    // (2 · 3) = 100.
    EXPECT_FLOAT_EQ(person.gravity, 3);
    EXPECT_FLOAT_EQ(person.jumpSpeed, 24.494898f);
    EXPECT_FLOAT_EQ(person.attacks.at(1).moves.at(0).frame, 20);
    EXPECT_EQ(person.attacks.at(1).moves.at(0).speed, engine::Vec2(9, -4.5f));
}

TEST_F(Tables, FindAnItemInTheEasiestCampaignStageThatDropsIt) {
    // Level 0 is passed over although it is lowest and comes first, and level 1 wins over the
    // level 2 written before it. The stage's own level="9" does not replace that of its group.
    setTable("CopyConfig", R"(
        <CopyLevel level="0"><c chapter="1"><s ID="1" dropItem="10:1"/></c></CopyLevel>
        <CopyLevel level="2"><c chapter="1"><s ID="1" dropItem="10:1"/></c></CopyLevel>
        <CopyLevel level="1"><c chapter="2"><s ID="3" dropItem="10:1" level="9"/></c></CopyLevel>)");
    ItemConfig_t ore;
    ore.ID = 10;
    const CopyCheckPoint_t* stage = CopyConfig::sharedInstance()->getItemOutputTo(&ore);
    ASSERT_TRUE(stage);
    EXPECT_EQ(std::tuple(stage->level, stage->chapter, stage->ID), std::tuple(1, 2, 3));
}

TEST_F(Tables, PayAScoreByItsRange) {
    setTable("PracticeDayConfig", R"(<PracticeDay ID="1" CopyCheckPoint="4" endItem="0-99-1|100-199-2-3|"/>)");
    const PracticeDay_t& mode = *PracticeDayConfig::getInstance()->getConfigDay(4);
    // Both ends of a range belong to it. A fourth number sets the first multiplier, a range
    // without one leaves it at the caller's 7, and 200 is outside every range and pays 0.
    for (const auto& [score, reward, multiplier] : {std::tuple{99, 1, 7}, {100, 2, 3}, {199, 2, 3}, {200, 0, 7}}) {
        int m1 = 7;
        int m2 = 7;
        EXPECT_EQ(mode.getScoreReward(score, m1, m2), reward) << score;
        EXPECT_EQ(std::pair(m1, m2), std::pair(multiplier, 7)) << score;
    }
}

TEST_F(Tables, RollLootByWeight) {
    setTable("DropConfig",
             R"(<DropLib ID="1"><DropItems weight="1"/><DropItems weight="0"/><DropItems weight="3"/></DropLib>
        <DropLib ID="2"><DropItems weight="0"/></DropLib>)");
    std::map<int, int> rollsByWeight;
    for (int i = 0; i < 4000; ++i) ++rollsByWeight[DropConfig::sharedInstance()->getDropLib(1)->roll()->weight];
    EXPECT_EQ(rollsByWeight[0], 0);
    // Weight 1 of 4 in total makes 1000 of 4000 rolls expected. The margin of 120 is more than
    // four standard deviations, which are about 27 each.
    EXPECT_NEAR(rollsByWeight[1], 1000, 120);
    // With a total weight of zero there is nothing to choose, and the roll returns null.
    EXPECT_FALSE(DropConfig::sharedInstance()->getDropLib(2)->roll());
}

TEST_F(Tables, NeverDrawAWeightOfOneAndGiveUpOnAHopelessDraw) {
    setTable("ChestConfig", R"(
        <chest id="1" num="200"><Item itemID="7" weight="1"/><Item itemIDByRole="501|502|" weight="2"/></chest>
        <chest id="2"><Item itemID="7" weight="1"/></chest>)");
    // Role 2 takes the second id of the list, 502. Item 7 has weight 1 and must not come up in any
    // of the 200 draws.
    const auto loot = ChestConfig::getInstance()->getConfigChest(1)->draw(2, engine::randomBetween);
    EXPECT_EQ(loot.size(), 200u);
    EXPECT_THAT(loot, testing::Each(testing::Field(&ItemData_t::id, 502)));
    // Here nothing else could be drawn, so the chest has to stop trying and come back empty
    // instead of looping forever.
    EXPECT_THAT(ChestConfig::getInstance()->getConfigChest(2)->draw(1, engine::randomBetween), IsEmpty());

    CollectGold_t rain{.dropCount = 6, .speed = {}, .drops = {{.itemID = 0, .weight = 50}}};
    std::vector<dropList_t> fall;
    rain.getDropItem(fall);
    EXPECT_THAT(fall, IsEmpty());
    // Item 0 still has half the weight, yet six pieces of item 1 fall: a draw of item 0 does not
    // use up one of the six.
    rain.drops.push_back({.itemID = 1, .weight = 50});
    rain.getDropItem(fall);
    EXPECT_EQ(std::ranges::count(fall, 1, &dropList_t::itemID), 6);
}

}  // namespace
}  // namespace pelmora
