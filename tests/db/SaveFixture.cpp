/*
 * Sets up a game that can be saved, quit and started again within one test. The constructor links
 * the recording shell and fills the sandbox with the schema and tables, while the save itself
 * waits for the first accessor that needs it. What the game would show goes through the shell link
 * into plain vectors that a test can compare. The free functions at the end deal in raw file
 * contents and fixed dates.
 */
#include "SaveFixture.h"

#include <fstream>
#include <sstream>

#include "config/tables/CopyConfig.h"
#include "config/tables/GiftbagConfig.h"
#include "db/records/DBPoint.h"
#include "db/storage/LocalDBConfig.h"

namespace pelmora::test {

// Joins the pieces into one string, so a rich tip is compared like a plain one: "Got " and "Ore"
// become "Got Ore". The entry is added before the loop, so a tip without pieces still counts as
// one.
void RecordingShell::showRichTip(const std::vector<TipPiece>& pieces, const ItemConfig_t* /*item*/) {
    std::string& line = tips.emplace_back();
    for (const TipPiece& piece : pieces) line += piece.text;
}

void RecordingShell::offerGiftbag(const Giftbag_t& bag) {
    offers.push_back(bag.id);
}

SaveFixture::SaveFixture() {
    setShellLink(&shell_);
    sandbox_.addAsset(kSchemaFile, shippedSchema());
    setTable("LanguageConfig", R"(<WordConfig default="EN">
        <Word Key="tips_itemBag_gt" EN="Got "/><Word Key="tips_not" EN=" lacking"/><Word Key="reached" EN="Done"/>
        <Word Key="tips_qualityRllv" EN="Hero level %d"/><Word Key="tips_qualityQhlv" EN="Forge to %d, 100%s"/>
    </WordConfig>)");
    setTable("ItemConfig", R"(
        <Item ID="1" name="Gold" pickup="use" use="AddGold" num="1"/>
        <Item ID="2" name="Crystal" pickup="use" use="AddCrystal" num="1"/>
        <Item ID="10" name="Ore" type="1" pickup="AddItem" sellGold="7"/>
        <Item ID="11" name="Herb" type="1" pickup="AddItem"/>
        <Item ID="20" type="2" pickup="AddParts" partsType="5" owner="1" sellGold="50" attrMap="atn:10"
              effectMap="crit:2" strengthen="1" qualityNext="22" qualityIf="2|3"/>
        <Item ID="21" type="2" pickup="AddParts" partsType="5" owner="2"/>
        <Item ID="22" type="2" pickup="AddParts" partsType="1"/>)");
    setTable("StrengthenConfig",
             R"(<StrengthenConfig ID="1"><StrengthenLV lv="2" attrMap="atn:4"/></StrengthenConfig>)");
    setTable("MonsterConfig", R"(
        <Hero ID="1" attrMap="atn:20|hp:100" attrAddMap="atn:3"/><Hero ID="2" giveItem="21:1"/><Hero ID="3"/>)");
    setTable("LevelConfig", R"(<Level lv="1" exp="0"/><Level lv="2" exp="100"/><Level lv="3" exp="250"/>)");
    setTable("VipConfig", R"(<VipLv>
        <level lv="0" exp="0" energy="10" bonusPDay="2|1|1|1"/>
        <level lv="1" exp="100" energy="15" bonusPDay="3|1|1|4" bonusCheckpoint="1|0|150|120"/>
    </VipLv>)");
}

SaveFixture::~SaveFixture() {
    // Quits while the sandbox and the shell still exist, since members are destroyed only after
    // this body.
    quit();
    setShellLink(nullptr);
}

// The root element lets a table be passed as bare siblings, as XML allows only one element at the
// top.
void SaveFixture::setTable(const std::string& name, const std::string& elements) const {
    sandbox_.addAsset("config/" + name + ".xml", "<root>" + elements + "</root>");
}

void SaveFixture::win(int level, int chapter, int point, int stars) {
    CopyCheckPoint_t stage;
    stage.level = level;
    stage.chapter = chapter;
    stage.ID = point;
    DBPoint::sharedInstance()->setPointStar(&stage, stars);
}

// A file that can't be opened gives an empty string, just as an empty file does.
std::string readBytes(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string shippedSchema() {
    return readBytes(SOURCE_FOLDER "/content/config/LocalDBConfig.xml");
}

// The fields count months from 0 and years from 1900, so noonOf(3, 5) sets month 2 and year 125.
int noonOf(int month, int day) {
    std::tm date{};
    date.tm_year = 2025 - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = 12;
    // Lets mktime decide whether summer time holds on that day; a plain 0 would put a summer noon
    // an hour off.
    date.tm_isdst = -1;
    return static_cast<int>(std::mktime(&date));
}

}  // namespace pelmora::test
