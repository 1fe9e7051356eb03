/*
 * Checks how numbers, lists and attributes are read from text and then used in sums. The parsers
 * are fed untidy input and must still give a defined result. The scaling and battle tests build
 * their attribute maps through StringToAttr, so a change in that parser shows up there as well.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "config/values/GameFormula.h"
#include "config/values/ToolUtil.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using namespace ToolUtil;

TEST(GInt, HidesEveryValueBehindChangingWordsAndReadsThemBack) {
    for (const int value : {0, -1, 10, INT_MAX, INT_MIN}) {
        std::set<std::string> forms;
        for (int i = 0; i < 20; ++i) forms.insert(GInt(value).getSaveString());
        EXPECT_GT(forms.size(), 1u);
        for (const std::string& form : forms) {
            EXPECT_EQ(GInt::fromSaveString(form)->getInt(), value);
            EXPECT_EQ(GInt::fromSaveString(form)->getSaveString(), form);
        }
    }
    // The two words add up to the value: 512 - 502 = 10. One word alone or three of them give no
    // value.
    EXPECT_EQ(GInt::fromSaveString("512,-502")->getInt(), 10);
    for (const char* text : {"", "5", "1,2,3"}) EXPECT_FALSE(GInt::fromSaveString(text)) << text;
}

TEST(ToolUtil, ReadsUntidyListsWithoutFailing) {
    EXPECT_THAT(Split("", "|"), ElementsAre());
    EXPECT_THAT(Split("|a||", "|"), ElementsAre("", "a", "", ""));
    EXPECT_THAT(StringToIntVec("1, 2x,y,"), ElementsAre(1, 2, 0, 0));
    EXPECT_EQ(StringToVec2("3"), engine::Vec2(3, 0));
    // 300 wraps to 300 - 256 = 44, while a negative part becomes 0 and does not wrap.
    EXPECT_EQ(StringToColor3B("300,255,-4"), (engine::Color{44, 255, 0}));

    // An entry without a count (7) is dropped, and the first of two entries for one item wins, so
    // 3 keeps 1. For attributes the last one wins, hence hp is 70.
    const ItemMap items = StringToItems("7|3:1||3:9|8:2|");
    EXPECT_EQ(items.size(), 2u);
    EXPECT_EQ(countOf(items, 3), 1);
    EXPECT_EQ(countOf(items, 8), 2);
    EXPECT_EQ(StringToAttr("hp:50|luck:1|hp:70|atn").get(Attr::hp), 70);
}

TEST(ToolUtil, FillsOnlyTheNumberPlacesOfAWord) {
    EXPECT_EQ(FillNumbers("%s %n %d% of %d%", {5, -7}), "%s %n 5% of -7%");
    EXPECT_EQ(FillNumbers("%d and %d", {1}), "1 and %d");
}

TEST(ToolUtil, ScalesAttributesTowardZero) {
    AttrMap sum = StringToAttr("atn:10|def:10");
    // The scaled share is cut before it is added: 3.5 becomes 3 and -3.5 becomes -3, which gives
    // 13 and 7.
    AttrAdd(sum, StringToAttr("atn:7|def:-7"), 0.5f);
    EXPECT_EQ(sum.get(Attr::atn), 13);
    EXPECT_EQ(sum.get(Attr::def), 7);
}

TEST(GameFormula, WeighsAttackAgainstTheDefenceOfItsElement) {
    const AttrMap attacker = StringToAttr("atn:30|atn1:30|atn2:70");
    const AttrMap defender = StringToAttr("def:20|def1:20|def2:280");
    // The expected numbers are attack squared over attack plus defence: 30 * 30 / 50 = 18. An
    // element adds its own pair to the plain one: 60 * 60 / 100 = 36 and 100 * 100 / 400 = 25.
    EXPECT_FLOAT_EQ(GameFormula::BattleAttackFormula(attacker, defender, 0), 18);
    EXPECT_FLOAT_EQ(GameFormula::BattleAttackFormula(attacker, defender, 1), 36);
    EXPECT_FLOAT_EQ(GameFormula::BattleAttackFormula(attacker, defender, 2), 25);
    EXPECT_EQ(GameFormula::BattleAttackFormula({}, {}, 0), 0);
}

}  // namespace
}  // namespace pelmora
