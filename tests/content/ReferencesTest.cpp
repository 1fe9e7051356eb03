// Whatever a table, a layout or the code names must exist.
#include <gtest/gtest.h>

#include <regex>

#include "Shipped.h"

namespace pelmora::test {
namespace {

TEST(Content, EveryIdInATableHasItsRow) {
    // Each pair holds the column that defines the ids, then the columns that refer to them. A new
    // column with ids belongs in the list of its target, or its entries go unchecked.
    const std::vector<std::pair<std::string, Strings>> references{
        {"Item/Item/ID",
         {"Achievement/ach/item",
          "Chest/Item/itemID",
          "Chest/Item/itemIDByRole",
          "Copy/Stage/dropItem",
          "Copy/Stage/firstItem",
          "Drop/DropItems/itemMap",
          "FloorPoint/FloorWave/dropItem",
          "Giftbag/bag/item",
          "Giftbag/bag/buy",
          "GoTo/GoToLayer/itemID",
          "Item/Item/qualityNext",
          "Item/Item/recastNeedItem",
          "Item/Item/resolveItem",
          "Item/Item/qualityItem",
          "Monster/Hero/giveItem",
          "Monster/Hero/needItem",
          "PracticeDay/PracticeDay/needItem",
          "PracticeDay/PracticeDay/drop",
          "PracticeDay/collect/itemID",
          "ShopItem/ShopItem/itemID",
          "ShopItem/ShopItem/needItem",
          "ShopProps/ShopItem/itemID",
          "ShopProps/ShopItem/needItem",
          "Signin/lj/item",
          "Signin/day/item",
          "Skill/SkillLevel/needItem",
          "Strengthen/StrengthenLV/needItem",
          "Vip/level/item",
          "Vip/topup/item",
          "Vip/oncebag/item",
          "Vip/cumulativebag/item",
          "Vip/onlinetime/item",
          "Vip/energy/item"}},
        {"Person/Person/ID",
         {"Monster/Monster/personID", "Monster/Hero/personID", "Pet/Pet/personID", "Arrow/Arrow/personID"}},
        {"Monster/Monster/ID",
         {"BornMonster/MonsterBorn/monsterID", "Copy/Stage/bossID", "FloorPoint/FloorWave/bossID",
          "PracticeDay/PracticeDay/endMonsterID"}},
        {"Monster/Hero/ID",
         {"Item/Item/owner", "Copy/Stage/suggestHero", "FloorPoint/FloorWave/suggestHero", "Giftbag/bag/hero",
          "ShopItem/ShopItem/heroID"}},
        {"ActionAI/AI_TREE/ID", {"Monster/Monster/aiID", "Monster/Hero/aiID", "Pet/Pet/aiID"}},
        {"Arrow/Arrow/ID", {"Person/Action/arrowID", "Arrow/Arrow/bomb"}},
        {"BornMonster/BornLib/ID", {"Checkpoint/Group/libID", "MapObject/TrapObject/libID"}},
        {"Drop/DropLib/ID", {"Checkpoint/Group/dropLib", "MapObject/TrapObject/dropLib", "MapObject/DropObject/libID"}},
        {"Checkpoint/CheckPoint/ID", {"Copy/Stage/checkpoint"}},
        {"Copy/Condition/ID", {"Copy/Stage/conditionId"}},
        {"Map/Map/ID", {"Checkpoint/CheckPoint/mapID"}},
        {"MapObject/MapObject/ID", {"Checkpoint/CheckPoint/mapObjectID"}},
        {"BattleTalk/BattleTalk/ID", {"Checkpoint/Wave/battleTalk"}},
        {"Strengthen/StrengthenConfig/ID", {"Item/Item/strengthen"}},
        {"Chest/chest/id", {"Item/Item/openid"}},
        {"Giftbag/bag/gift", {"GoTo/GoToLayer/gift"}},
    };
    for (const auto& [target, columns] : references) {
        const Names known = idsAt(target);
        for (const std::string& column : columns) {
            // idsAt has already taken off the counts and dropped 0, so "10:2|0" asks only for 10.
            // It also fails on a column where it finds nothing, so a renamed column cannot pass as
            // an empty one.
            for (const std::string& id : idsAt(column)) EXPECT_TRUE(known.contains(id)) << column << " names " << id;
        }
    }
}

TEST(Content, EveryWordAndResourceInATableResolves) {
    // The columns are matched by name across all tables, so a table that gains a column of one of
    // these names is checked without a change here.
    const Names wordColumns{"name", "desc", "title", "guize", "str"};
    const Names resourceColumns{"Path",           "path",       "icon",        "image",
                                "imagePath",      "filePath",   "filePath_tx", "filePath_standy",
                                "filePath_parts", "effectPath", "bornEffect",  "music",
                                "beHitMusic",     "startMusic", "dieMusic"};
    // These columns may also hold the text itself.
    const std::regex wordKey("[a-z]\\w*");
    for (const auto& table : std::filesystem::directory_iterator(kAssets / "config")) {
        // The stem is taken because elementsOf is asked for the .xml name whatever the ending of
        // the baked file.
        const std::string name = table.path().stem();
        if (name == "LocalDBConfig") continue;
        // Without an element name this gives the rows at every depth, so nested ones such as the
        // stages inside a chapter are covered too.
        for (const auto& row : elementsOf("config/" + name + ".xml")) {
            for (const auto& [attribute, text] : row.attributes()) {
                const std::string column(attribute), value(text);
                const auto where = name + " " + column + "=" + value;
                // The whole value must look like a key: a small letter first, then only letters,
                // digits and underscores. A text with a space or a leading capital is taken as it
                // stands, but a text of one small word would have to be a key.
                if (wordColumns.contains(column) && std::regex_match(value, wordKey)) {
                    EXPECT_TRUE(isWord(value)) << where;
                } else if (resourceColumns.contains(column) && !value.empty()) {
                    EXPECT_TRUE(isResource(value)) << where;
                } else if (column == "dieSprite") {
                    // Holds several frames without their ending: "a,b" needs both a.png and b.png.
                    for (const auto& frame : split(value, ',')) EXPECT_TRUE(isResource(frame + ".png")) << where;
                }
            }
        }
    }
}

TEST(Content, EveryWordAndPictureInALayoutResolves) {
    const Names pictures{"file", "image", "pressed", "disabled", "fill", "knob"};
    // The paths come back relative to the assets folder, which is the form that elementsOf
    // expects.
    for (const std::string& layout : filesIn(kAssets, ".csb")) {
        for (const auto& node : elementsOf(layout)) {
            for (const auto& [attribute, text] : node.attributes()) {
                const std::string value(text);
                // An empty attribute means that the node has no word or picture, which is allowed.
                if (value.empty()) continue;
                if (attribute == "word") {
                    EXPECT_TRUE(isWord(value)) << layout << " " << value;
                } else if (pictures.contains(std::string(attribute)) || attribute.ends_with(".image")) {
                    EXPECT_TRUE(isResource(value)) << layout << " " << value;
                }
            }
        }
    }
}

// Calls `check` with the pattern's first group, wherever the game's sources match it.
void forEachLiteral(const char* pattern, bool (*check)(const std::string&)) {
    // The sources are read as text, one line at a time, so a call whose literal stands on the next
    // line is not matched.
    const std::filesystem::path sources = SOURCE_FOLDER "/src";
    const std::regex literal(pattern);
    int found = 0;
    for (const char* extension : {".cpp", ".h"}) {
        for (const std::string& file : filesIn(sources, extension)) {
            for (const std::string& line : split(contentsOf(sources / file), '\n')) {
                // Cuts off a line comment, so that names mentioned only there need not exist.
                // Without one, find gives npos and the whole line stays. The cut also falls on two
                // slashes inside a literal.
                const std::string code = line.substr(0, line.find("//"));
                // Lines without a quote cannot match, and skipping them spares the much slower
                // regex search.
                if (code.find('"') == std::string::npos) continue;
                for (std::sregex_iterator match(code.begin(), code.end(), literal), end; match != end; ++match) {
                    EXPECT_TRUE(check((*match)[1])) << file << " names " << (*match)[1];
                    ++found;
                }
            }
        }
    }
    // A pattern that no longer fits the code would otherwise pass by checking nothing.
    EXPECT_GT(found, 0) << pattern;
}

TEST(Content, EveryWordAndResourceInTheCodeResolves) {
    // The raw strings need the re delimiter because the patterns themselves contain a bracket
    // followed by a quote. The literal must be a whole argument, so a key put together with + is
    // left out.
    forEachLiteral(R"re(\b(?:word|\w+Word)\("(\w+)"[,)])re", isWord);
    forEachLiteral(R"re(\b(?:resource|getResources)\("([\w./]+)"\))re", isResource);
    // Names that are only the start of a longer one are skipped: those that end in an underscore,
    // and those followed by a plus sign. "snd_hit" is checked, "snd_hit_" + number is not.
    forEachLiteral(R"re("((?:snd_|cpp_|mp3/)\w*[A-Za-z0-9])"(?! \+))re", isResource);
    // Layouts, sheets and jpg pictures are matched only with a folder in front, while a png may
    // also be the bare name of a frame.
    forEachLiteral(R"re("(\w+/[\w/]+\.(?:csb|plist|jpg)|[A-Za-z][\w/]+\.png)")re", isResource);
}

}  // namespace
}  // namespace pelmora::test
