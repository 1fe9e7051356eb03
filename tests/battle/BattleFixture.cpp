/*
 * Builds a complete miniature battle out of strings and drives it frame by frame. Layouts go into
 * the sandbox when a test is constructed, while table records gather in memory until openSave()
 * writes them, with the test's own records ahead of the fixture's. start() then creates the scene,
 * runs it on the stage and steps it until loading is over. Whatever changes records, waves,
 * obstacles or the save must therefore come before start(). The stage, the layouts and the
 * database outlive a test, so the destructor clears them.
 */
#include "BattleFixture.h"

#include <fmt/format.h>

#include <thread>

#include "config/tables/BornMonsterConfig.h"
#include "config/tables/DropConfig.h"
#include "db/LocalDBManager.h"
#include "db/records/DBRole.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace pelmora::test {

namespace {

// Speeds are for 60 frames a second: the fighters run 6 points in each of the battle's 40.
constexpr char kPersons[] = R"(
    <Person ID="1" filePath="body.csb" bodySize="-30,0,60,100" runSpeed="4" jumpSpeed="20">
      <Attack ID="1"><Action beHitType="1" beHitDelayTime="0.5" slowNum="1,0"/></Attack>
      <Attack ID="2"><Action slowNum="1,0"/></Attack>
      <Attack ID="3"><Action slowNum="1,0"/></Attack>
      <JumpAttack ID="1"><Action slowNum="1,0"/></JumpAttack>
      <SkillAttack ID="1"><Action slowNum="1,0"/></SkillAttack>
      <SkillAttack ID="2"/> <SkillAttack ID="4"/> <SkillAttack ID="9"/>
    </Person>
    <Person ID="2" filePath="body.csb" bodySize="-30,0,60,100" runSpeed="4">
      <Attack ID="1"><Action beHitType="1" slowNum="1,0"/></Attack>
    </Person>
    <Person ID="11" filePath="body.csb" bodySize="-30,0,60,100" runSpeed="4">
      <SkillAttack ID="1"/> <SkillAttack ID="4"/> <SkillAttack ID="9"/>
    </Person>)";

// The monsters have no aiID, so a test that wants one to act adds its own record with the same ID.
// IDs 5 to 9 equal the monsterType; 20 and 21 are variants of type 5.
constexpr char kMonsters[] = R"(
    <Hero ID="1" personID="1" aiID="1" attrMap="hp:1000|atn:10"/>
    <Hero ID="2" personID="1" aiID="1" attrMap="hp:500|atn:10"/>
    <Monster ID="5" personID="2" monsterType="5" attrMap="hp:100|atn:20"/>
    <Monster ID="6" personID="2" monsterType="6" attrMap="hp:100"/>
    <Monster ID="7" personID="2" monsterType="7" attrMap="hp:100"/>
    <Monster ID="8" personID="2" monsterType="8" attrMap="hp:100|atn:20"/>
    <Monster ID="9" personID="2" monsterType="9" attrMap="hp:100"/>
    <Monster ID="20" personID="2" monsterType="5" attrMap="hp:100" superArmor="1"/>
    <Monster ID="21" personID="2" monsterType="5" attrMap="hp:100" classname="MonsterYqsSprite"/>)";

// The last digit is the number given to skill(). The cd and the second number of personChange are
// in seconds, so 1009 changes the hero into person 11 for 80 frames.
constexpr char kSkills[] = R"(
    <Skill ID="1001"><SkillLevel lv="1" cd="1" attr_ratio="atn:3000" attr="atn:5"/></Skill>
    <Skill ID="1004"><SkillLevel lv="1"/></Skill>
    <Skill ID="1009"><SkillLevel lv="1" cd="30" personChange="11,2" attr_ratio="atn:2000"/></Skill>)";

// IDs 5 to 9 must agree with the item enum in BattleFixture.h.
constexpr char kItems[] = R"(
    <Item ID="1" type="1" pickup="use" use="AddGold" num="1"/>
    <Item ID="2" type="1" pickup="use" use="AddCrystal" num="1"/>
    <Item ID="5" type="1" pickup="AddItem"/>
    <Item ID="6" type="0" pickup="use" use="AddHP" num="100"/>
    <Item ID="7" type="0" pickup="use" use="AddAngry" num="3"/>
    <Item ID="8" type="0" pickup="use" use="AddBuff" num="6" attrMap="atn:500"/>
    <Item ID="9" type="2" pickup="AddParts" owner="2"/>)";

// Checkpoint 99 is not among the fixture's own records, which hold only checkpoint 1.
constexpr char kStages[] = R"(
    <CopyLevel level="1"><Chapter chapter="1">
      <Stage ID="1" checkpoint="1" LV="1"/> <Stage ID="4" checkpoint="1"/>
      <Stage ID="5" checkpoint="1" battleType="1,3"/> <Stage ID="6" checkpoint="99"/>
    </Chapter></CopyLevel>
    <CopyLevel level="0"><Chapter chapter="1">
      <Stage ID="1" checkpoint="1"/> <Stage ID="2" checkpoint="1"/> <Stage ID="4" checkpoint="1"/>
      <Stage ID="5" checkpoint="1"/>
    </Chapter></CopyLevel>)";

// Each library has the ID of the monster it brings, so one number serves for both.
constexpr char kSpawns[] = R"(
    <BornLib ID="5"><MonsterBorn monsterID="5"/></BornLib>
    <BornLib ID="7"><MonsterBorn monsterID="7"/></BornLib>
    <BornLib ID="8"><MonsterBorn monsterID="8"/></BornLib>)";

// Buttons of size 100 stand 110 apart, so a tap at the centre of one cannot touch its neighbour.
// skill1Btn and skill4Btn share a place, as the transformation shows one and hides the other.
constexpr char kControls[] = R"(
    <Node name="rockerNode" at="130,110"/>
    <Node name="attackNumNode"><Node name="battle_combo_sprite"><Digits name="comboNumText"/>
      <Text name="comboUnitText"/></Node></Node>
    <Button name="stopBtn" at="700,600" size="60"/> <Button name="automaticBtn" at="780,600" size="60"/>
    <Node name="rightBtns">
      <Button name="attackBtn" at="-60,60" size="100"/> <Button name="otherBtn" at="-170,60" size="100"/>
      <Button name="skill1Btn" at="-60,170" size="100"/> <Button name="skill4Btn" at="-60,170" size="100"/>
      <Button name="skill2Btn" at="-170,170" size="100"/> <Button name="skill3Btn" at="-280,60" size="100"/>
      <Button name="angryBtn" at="-390,60" size="100"/> <Node name="angryNode"/>
    </Node>)";

// tapMenu() finds these buttons by tag. The middle one has no position and lies between the two at
// -100 and 100.
constexpr char kMenu[] = R"(
    <Button tag="3" name="restartBtn" at="-100,0" size="80"/> <Button tag="4" size="80"/>
    <Button tag="5" at="100,0" size="80"/>)";

constexpr char kOneSwing[] = R"(<Event frame="6" name="attackStart"/><Event frame="15" name="attackEnd"/>)";

std::string animation(std::string_view name, int length, std::string_view events = {}) {
    return fmt::format(R"(<Animation name="{}" length="{}">{}</Animation>)", name, length, events);
}

std::string layout(std::string_view contents) {
    return fmt::format("<Layout>{}</Layout>", contents);
}

}  // namespace

// Keeps the callback instead of calling it, so the offer stays open until the test runs
// closeOffer. A second offer replaces the first one's callback.
bool ProbeBattle::showGiftbag(const Giftbag_t&, Callback closed) {
    closeOffer = std::move(closed);
    return true;
}

// The fixed seed makes random choices repeat from run to run.
BattleTest::BattleTest() {
    seedRandom(1);
    stage().setWindowSize({960, 640});
    addLayouts();
}

// Touches are cancelled while their scene still exists, and the stage lets go of the battle before
// the fixture does. The sandbox, being a member, is destroyed only after this body has run.
BattleTest::~BattleTest() {
    stage().touches().cancelAll();
    stage().runScene(nullptr);
    battle = nullptr;
    layouts::purge();
    LocalDBManager::purgeInstance();
}

// Appends, so earlier records stay in front. After openSave() an addition no longer reaches the
// files.
void BattleTest::addRecords(const std::string& table, const std::string& xml) {
    tables_[table] += xml;
}

// The behit rectangle equals the bodySize in kPersons. Only attack1 takes the caller's events and
// length; the other animations stay the same for each body.
void BattleTest::addBodyLayout(const std::string& path, const std::string& events, int length) {
    std::string body = R"(<Node name="attackRectNode" size="120,100"/>
                          <Node name="behitRectNode" at="-30,0" size="60,100"/>)";
    for (const char* name : {"standy", "run", "jump_up", "jump_fly", "jump_up_again", "jump_fly_again", "jump_down",
                             "behit1", "behit2", "behit_down", "behit_fly", "down", "getup", "skill4", "skill9"}) {
        body += animation(name, 15);
    }
    for (const char* name : {"attack2", "attack3", "jump_attack1", "skill1"}) body += animation(name, 30, kOneSwing);
    body += animation("skill2", 30, R"(<Event frame="0" name="SkillEffect"/>)");
    sandbox.addAsset(path, layout(body + animation("attack1", length, events)));
}

void BattleTest::addLayouts() {
    addBodyLayout("body.csb", kOneSwing);
    const std::pair<const char*, std::string> layouts[] = {
        {"map.csb", R"(<Node name="yuanjing"/><Node name="zhongjing2"/><Node name="land"/><Node name="addColor"/>)"},
        // An entrance that marks two moments, and still brings one monster.
        {"portal.csb", animation("run", 30, R"(<Event frame="15" name="born"/><Event frame="20" name="born"/>)")},
        {"cpp_csb_Skill4Effect",
         animation("run", 60, R"(<Event frame="45" name="gogogo"/><Event frame="60" name="removeSelf"/>)")},
        {"UnitAction/PublicRes/monster_public_qita.csb", animation("run", 120)},
        {"UnitAction/PublicRes/monster_public_qita2.csb", animation("run", 60)},
        {"UINode/Battle/BattleNode.csb", kControls},
        {"UINode/Battle/BattleRoleInfo.csb", R"(<Widget name="clickBtn" size="200,50"/>)"},
        {"UINode/Battle/menu/BattleMenu.csb", kMenu},
        {"UINode/Battle/menu/BattleMenuResur.csb", kMenu},
    };
    for (const auto& [path, contents] : layouts) sandbox.addAsset(path, layout(contents));
}

// Only the first call does the work, so helpers may open the save early and start() can still call
// this. `waves` and `obstacles` are read here, and later changes to them have no effect.
void BattleTest::openSave() {
    if (std::exchange(saveIsOpen_, true)) return;
    addRecords("Person", kPersons);
    addRecords("Monster", kMonsters);
    addRecords("Skill", kSkills);
    addRecords("Item", kItems);
    addRecords("Copy", kStages);
    addRecords("BornMonster", kSpawns);
    addRecords("Level", R"(<Level lv="1" exp="0"/>)");
    addRecords("Debris", R"(<Debris id="EFef2" dieSprite="a,b"/>)");
    addRecords("Checkpoint", R"(<CheckPoint ID="1" mapID="1" mapObjectID="1">)" + waves + "</CheckPoint>");
    // initRole and the top of the ground obstacle must agree with kHeroStart, 200, and kGround,
    // 100.
    addRecords("Map", R"(<Map ID="1" filePath="map.csb" landSize="3000,640" yuanjingSize="1980,640"
                              initRole="200,100,0"><Obstacles ID="0" rect="0,0,3000,100"/>)" +
                          obstacles + "</Map>");
    for (const auto& [table, records] : tables_) {
        sandbox.addAsset("config/" + table + "Config.xml", "<Root>" + records + "</Root>");
    }
    const std::string schema = "config/LocalDBConfig.xml";
    // The schema is the program's own, copied from the source tree. The files are in place before
    // the wait below, which lets callers edit rows as soon as this returns.
    sandbox.addAsset(schema, files::read(SOURCE_FOLDER "/content/" + schema).value());
    while (!LocalDBManager::sharedInstance()->isLoaded()) std::this_thread::yield();
}

// Call it before start(). The row is fetched anew for goRole(), after openRole() has run.
void BattleTest::deploySecondHero() {
    openSave();
    auto& roles = *DBRole::sharedInstance();
    roles.openRole(roles.getRowDataByID(2));
    roles.goRole(roles.getRowDataByID(2), 1);
}

// Loading goes on only while the stage steps, so the scene has to run before the wait. A failed
// ASSERT ends this function but not the calling test.
void BattleTest::start(int level, int chapter, int id) {
    openSave();
    battle = createBattle<ProbeBattle>(level, chapter, id);
    ASSERT_TRUE(battle);
    stage().runScene(battle);
    stepUntil([this] { return battle->battleState != BATTLE_LOADING; });
    step(2);
}

void BattleTest::step(int frames) {
    while (frames-- > 0) stage().step();
}

// Tests the condition before each step, so one that already holds gives 0. On a timeout the
// failure is recorded, the test goes on and `most` is returned. The condition is called once more
// at the end, so it must bear repeated calls.
int BattleTest::stepUntil(const std::function<bool()>& happened, int most) {
    int frames = 0;
    for (; frames < most && !happened(); ++frames) step();
    EXPECT_TRUE(happened()) << "after " << frames << " frames";
    return frames;
}

// The id, not the monsterType, selects the list to read, so a new id of kind 8 or 9 needs its own
// case here. The result is the last entry, which must be the monster just created.
Ref<PersonBase> BattleTest::spawn(int monsterId, float x, int dropLib) {
    battle->creatMonster({.monsterID = monsterId}, DropConfig::sharedInstance()->getDropLib(dropLib), {x, kGround},
                         true);
    if (monsterId == kSpikes) return battle->kind8Vec.back();
    return monsterId == kScenery ? battle->kind9Vec.back() : battle->monsterVec.back();
}

// Starts the attack directly, without a click, so nothing is queued after it. With the default
// body it takes 20 steps.
void BattleTest::swing() {
    ASSERT_TRUE(hero().attackParame(1));
    stepUntil([this] { return hero().action() == ACTION_STANDY; });
}

// Joins the attribute's name to its duration: 3 seconds give the name followed by "cd:3".
void BattleTest::afflict(PersonBase& victim, Attr effect, int seconds) {
    victim.effectBegin(effect, ToolUtil::StringToAttr(fmt::format("{}cd:{}", attrName(effect), seconds)));
}

void BattleTest::press(Vec2 place, int finger) {
    stage().touches().press(finger, place);
}

void BattleTest::release(Vec2 place, int finger) {
    stage().touches().release(finger, place);
}

// The place is worked out first, because the press may already move or remove the target. No frame
// passes between press and release.
void BattleTest::tap(const Node& target) {
    const Vec2 place = target.worldBox().centre();
    press(place);
    release(place);
}

// Fifteen steps give the menu time to open. The ASSERT also keeps the next line from using a null
// child.
void BattleTest::tapMenu(int tag) {
    step(15);
    ASSERT_TRUE(isMenuOpen());
    tap(battle->child(100000)->need(tag));
}

}  // namespace pelmora::test
