// The course of a battle: loading, clocks, waves, bosses, the team and the endings.
#include <fmt/format.h>

#include "../engine/Pictures.h"
#include "BattleFixture.h"
#include "battle/hud/BattleRoleInfo.h"
#include "battle/scenes/BattlePreLoad.h"
#include "db/LocalDBManager.h"
#include "db/records/DBRole.h"
#include "db/records/DBUser.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/TextureStorage.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Digits.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "shell/course/Context.h"

namespace pelmora::test {
namespace {

using testing::ElementsAre;

// The numbers belong to two menus, so 4 occurs twice: giving up and reviving are offered after a
// fall, quitting and resuming in the pause menu. The right name depends on which menu is open.
enum MenuButton { kGiveUp = 3, kRevive = 4, kQuit = 4, kResume = 5 };

// A wave whose door is at `doorX`, with one monster from each library.
std::string wave(int id, int doorX, std::vector<int> libraries, std::string_view attributes = {}) {
    // An empty list of libraries gives a wave without monsters, which the tests use for a stage
    // that is won as soon as its door is reached.
    std::string groups;
    for (const int library : libraries) {
        groups += fmt::format(R"(<Group libID="{}" bornPos="800,100" bornCount="1"/>)", library);
    }
    return fmt::format(R"(<Wave ID="{}" startRect="{},0,150,300" waveRect="0,0,2000,640" {}>{}</Wave>)", id, doorX,
                       attributes, groups);
}

// Tests set waves or obstacles before calling start, since these texts become the stage's records,
// and afterwards drive the battle frame by frame.
class SceneTest : public BattleTest {
protected:
    void killAll() {
        // 100 is the full health of a grunt. The dead stay in monsterVec until they are taken out,
        // hence the wait, and the extra frame lets the battle react to the empty field.
        for (const auto& monster : battle->monsterVec) monster->addHP(-100);
        stepUntil([this] { return battle->monsterVec.empty(); });
        step();
    }
    void fall() {
        // Far more damage than a hero has health. The 81 frames let the death play out, after
        // which either the next hero has taken over or the menu is up.
        hero().addHP(-5000);
        step(81);
    }
    void tapPortrait(int heroId) {
        // A hero without a portrait is passed over silently, so a test has to check the outcome of
        // the tap itself.
        for (const auto& node : battle->battleUI->layoutNode->children()) {
            const auto* portrait = dynamic_cast<BattleRoleInfo*>(node.get());
            if (portrait && portrait->hero().heroId() == heroId) tap(portrait->button());
        }
    }
    void startBossFight() {
        // The order matters: the boss is born last, and the tests that use this reach it as
        // monsterVec.back().
        waves = wave(1, 200, {kGrunt, kBoss});
        start();
        stepUntil([this] { return battle->monsterVec.size() == 2; });
    }
};

TEST_F(SceneTest, AStageWithoutItsRecordsMakesNoBattle) {
    // The save is opened without start, because here the creation itself is expected to return
    // nothing.
    openSave();
    EXPECT_FALSE(BattleScene::create(1, 1, 2));
    EXPECT_FALSE(BattleScene::create(1, 1, 6));
}

TEST_F(SceneTest, TheLoaderQueuesEachFileOnceAndSkipsWhatItCannotLoad) {
    addRecords("Resources", R"(<R Key="sheet" Path="a/b.plist"/>)");
    openSave();
    const auto loader = BattlePreLoad::create();
    // The first name is a key that stands for a/b.plist, the third is that same path written out,
    // so the pair is queued once, with the picture ahead of its sheet. The empty name is dropped
    // at once, while the two unloadable ones stay in the queue and are reported when their turn
    // comes.
    loader->setLoadVec({"sheet", "", "a/b.plist", "no_dot", "two.dots.png", "body.csb"});
    EXPECT_THAT(loader->queue(), ElementsAre("a/b.png", "a/b.plist", "no_dot", "two.dots.png", "body.csb"));

    int ends = 0;
    engine::stage().runScene(loader);
    loader->startLoad([&] { ++ends; });
    // The number beside the bar is the share the bar shows, so it reads 100 only when the bar is full.
    const auto& bar = *loader->find<engine::LoadingBar>(std::string_view("perLoadBar"));
    const auto& number = *loader->find<engine::Label>(std::string_view("perLoadTxt"));
    // The check runs inside the condition and so in every frame, not just at the end. More than 50
    // frames must pass, so the bar is seen moving.
    EXPECT_GT(stepUntil([&] {
                  EXPECT_EQ(number.text(), std::to_string(static_cast<int>(bar.percent())));
                  return ends > 0;
              }),
              50);
    // A few frames more, to catch an end that is announced twice.
    step(5);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(logged("updateLoad: error: no_dot") && logged("updateLoad: error: two.dots.png"));
}

TEST_F(SceneTest, FightersSheetsLoadInHalfTheMemoryWhetherQueuedOrBroughtByTheirLayout) {
    // A sheet of each folder, queued with its picture, and one that only a layout names.
    for (const std::string_view folder : {"UnitAction/bat/", "Map/forest/"}) {
        // The two names stand for the two ways in: one sheet is in the loader's list, the other is
        // mentioned by body.csb alone and gets loaded on its behalf.
        for (const std::string_view name : {"queued", "named"}) {
            const std::string sheet = fmt::format("{}{}", folder, name);
            sandbox.addAsset(sheet + ".plist", engine::test::sheetText(fmt::format("{}.png", name),
                                                                       engine::test::frameEntry(sheet, "0,0,1,1")));
            engine::test::addPicture(sheet + ".png", 2, {engine::kWhite, engine::kWhite});
        }
        sandbox.addAsset(fmt::format("{}body.csb", folder),
                         fmt::format(R"(<Layout><Sheet file="{}named.plist"/></Layout>)", folder));
    }
    openSave();
    const auto loader = BattlePreLoad::create();
    loader->setLoadVec(
        {"UnitAction/bat/queued.plist", "UnitAction/bat/body.csb", "Map/forest/queued.plist", "Map/forest/body.csb"});
    bool loaded = false;
    engine::stage().runScene(loader);
    loader->startLoad([&] { loaded = true; });
    stepUntil([&] { return loaded; });

    // Rgba4444 takes 16 bits a pixel against 32 for Rgba8888. Fighters under UnitAction get the
    // small format and maps keep the full one, in whichever way the sheet was reached.
    const auto formatOf = [](const std::string& path) { return engine::textures().load(path)->storage().format(); };
    EXPECT_EQ(formatOf("UnitAction/bat/queued.png"), engine::PixelFormat::Rgba4444);
    EXPECT_EQ(formatOf("UnitAction/bat/named.png"), engine::PixelFormat::Rgba4444);
    EXPECT_EQ(formatOf("Map/forest/queued.png"), engine::PixelFormat::Rgba8888);
    EXPECT_EQ(formatOf("Map/forest/named.png"), engine::PixelFormat::Rgba8888);
    // The loader must leave the default as it found it, or pictures loaded later would lose colour
    // depth too.
    EXPECT_EQ(engine::textures().defaultFormat(), engine::PixelFormat::Rgba8888);
}

TEST_F(SceneTest, TheLoaderQueuesTheFilesOfTheFightingPet) {
    // Pet 5 shares its id with a monster of another body, whose files are not the pet's.
    addRecords("Person", R"(<Person ID="30" filePath="pet_body.csb" filePath_tx="pet_effect.csb"/>)");
    addRecords("Pet", R"(<Pet ID="5" personID="30" aiID="3"/>)");
    openSave();
    // The save holds one pet, marked as going along, and that mark is what brings its files into
    // the queue.
    const auto row = std::make_shared<RowData_t>();
    row->addFieldData_Int("petID", 5);
    row->addFieldData_Int("isGo", 1);
    LocalDBManager::sharedInstance()->InertDB("pet", row, false);

    battle = createBattle<ProbeBattle>(1, 1, 1);
    ASSERT_TRUE(battle && battle->battlePreLoad);
    // No frame has been stepped yet, so the queue is still complete when it is read.
    const auto& queue = battle->battlePreLoad->queue();
    EXPECT_THAT(queue, testing::Contains("pet_body.csb"));
    EXPECT_THAT(queue, testing::Contains("pet_effect.csb"));
}

TEST_F(SceneTest, SlowMotionKeepsTheLongerTimeAndSlowsTheComboAndTheClock) {
    start();
    const auto comboReads = [&] {
        engine::Node& combo = battle->battleUI->layoutNode->need("attackNumNode").need("battle_combo_sprite");
        return combo.need<engine::Digits>("comboNumText").text() + " " +
               combo.need<engine::Text>("comboUnitText").text();
    };
    battle->addHitNum(3);
    EXPECT_EQ(comboReads(), "3 battle_hits");
    // At normal speed a combo lasts 60 frames without a new hit. The figure matters again further
    // down, where the same combo outlives 140 slowed frames.
    EXPECT_EQ(stepUntil([&] { return battle->getHitNum() == 0; }), 60);

    const float before = battle->battleProgress->battleTime;
    battle->addHitNum(1);
    EXPECT_EQ(comboReads(), "1 battle_hit");
    // The second call brings a new speed but a shorter time: 0.25 takes effect, and the 3.5
    // seconds of the first stay. At 40 frames a second that makes 140 frames, in which the battle
    // clock advances by 3.5 / 4 = 0.875 seconds.
    battle->setSlowNum(0.1f, 3.5f);
    battle->setSlowNum(0.25f, 1);
    EXPECT_NEAR(stepUntil([&] { return battle->getNowSlowNum() == 1; }), 140, 1);
    EXPECT_NEAR(battle->battleProgress->battleTime - before, 3.5f / 4, 0.05f);
    // 140 frames at a quarter of the speed count as 35, short of the 60 that end a combo.
    EXPECT_EQ(battle->getHitNum(), 1);

    // A speed of zero would freeze the battle for good and a time of zero means nothing, so both
    // requests are ignored.
    battle->setSlowNum(0, 50);
    battle->setSlowNum(0.5f, 0);
    step();
    EXPECT_EQ(battle->getNowSlowNum(), 1);
}

TEST_F(SceneTest, WavesWaitBehindTheirDoorsAndEndAtTheFirstGap) {
    // The numbering jumps from 2 to 4. Waves are followed one by one, so the missing 3 ends the
    // stage and wave 4 never starts.
    waves = wave(1, 400, {kGrunt, kGrunt}, R"(showDoor="1")") + wave(2, 1500, {kGrunt}) + wave(4, 0, {kGrunt});
    start();
    EXPECT_TRUE(battle->monsterVec.empty() && battle->doorNode->visible() && battle->directionSprite->visible());
    // 380 is still short of the door's edge at 400, yet the wave begins: the hero's position need
    // not be inside the door.
    hero().setX(380);
    step(2);
    EXPECT_EQ(battle->monsterVec.size(), 2u);
    EXPECT_EQ(battle->battleMap->waveRect().width, 2000);
    EXPECT_FALSE(battle->doorNode->visible() || battle->directionSprite->visible());

    killAll();
    EXPECT_EQ(battle->doorState, DOOR_OPEN);
    // The way on is open, but wave 2 does not ask for showDoor, so nothing is drawn.
    EXPECT_FALSE(battle->doorNode->visible());
    hero().setX(1600);
    // The monster is born at 800 and the hero stands at 1600. The frames give the camera time to
    // follow until the monster is out of view and the arrow has to point back.
    step(70);
    EXPECT_NEAR(std::abs(battle->directionSprite->rotation()), 180, 1) << "the monster is off screen, behind";
    killAll();
    EXPECT_EQ(battle->battleResult, "success");
    // The verdict is fixed at once, while the result is handed over about 200 frames, or five
    // seconds, later.
    EXPECT_NEAR(stepUntil([&] { return !battle->results.empty(); }), 200, 1);
    EXPECT_THAT(battle->results, ElementsAre(true));
}

TEST_F(SceneTest, EachTriggerReleasesItsMonsterInItsOwnTime) {
    // One library for each kind of trigger: none, a delay of 1.5 seconds, a hero inside the
    // rectangle from 500 to 600, and a field with no more than 0 monsters left.
    addRecords("BornMonster", R"(
        <BornLib ID="1"><MonsterBorn monsterID="5" bornEffect="portal.csb" addBornPos="-50,0"/></BornLib>
        <BornLib ID="2"><MonsterBorn monsterID="5" bornType="1" bornTypeParam="1.5"/></BornLib>
        <BornLib ID="3"><MonsterBorn monsterID="5" bornType="2" bornTypeParam="500,0,100,640"/></BornLib>
        <BornLib ID="4"><MonsterBorn monsterID="5" bornType="3" bornTypeParam="0"/></BornLib>)");
    waves = wave(1, 400, {1, 2, 3, 4});
    start();
    hero().setX(400);
    const auto framesUntil = [&](std::size_t count) {
        return stepUntil([&] { return battle->monsterVec.size() == count; });
    };
    EXPECT_EQ(framesUntil(1), 2 + 10);
    // Born at 800 and moved by the library's own offset of -50.
    EXPECT_EQ(battle->monsterVec.front()->position().x, 750);
    // 12 frames have passed and 50 more make 62: the 2 that the first count also begins with and
    // 60 for 1.5 seconds at 40 frames a second.
    EXPECT_EQ(framesUntil(2), 50);
    // Waiting alone must not release the third monster, as the hero at 400 is outside its
    // rectangle.
    step(50);
    hero().setX(550);
    EXPECT_EQ(framesUntil(3), 1);
    killAll();
    // The one monster left is the fourth. The emptied field released it in the last frame of
    // killAll.
    EXPECT_EQ(battle->monsterVec.size(), 1u);
    EXPECT_TRUE(battle->bornEffectVec.empty());
}

TEST_F(SceneTest, BrokenContentIsLoggedAndSkipped) {
    // Each fault has a number of its own, so the log shows which was met: 401 is a missing person,
    // 402 an empty library, 403 a missing monster, 404 a missing library and 405 a missing
    // dialogue. Dragon is an unknown class name.
    addRecords("Monster", R"(<Monster ID="30" personID="401" monsterType="5"/>
                             <Monster ID="31" personID="2" monsterType="5" classname="Dragon"/>)");
    addRecords("BornMonster", R"(<BornLib ID="1"><MonsterBorn monsterID="30"/></BornLib><BornLib ID="402"/>
        <BornLib ID="2"><MonsterBorn monsterID="31"/></BornLib><BornLib ID="3"><MonsterBorn monsterID="403"/></BornLib>)");
    waves = wave(1, 200, {1, 2, 3, 402, 404}, R"(battleTalk="405")");
    start();
    // No monster comes of any of this, and a wave that brings none must count as beaten, or the
    // stage could not be finished.
    stepUntil([&] { return battle->battleResult == "success"; }, 5);
    for (const char* id : {"401", "402", "403", "404", "405", "Dragon"}) EXPECT_TRUE(logged(id)) << id;
}

TEST_F(SceneTest, ADialogueTypesWholeCharactersAndHoldsTheFight) {
    addRecords("BattleTalk",
               R"(<BattleTalk ID="1"><TalkString str="Onward"/><TalkString str="né ça va bien"/></BattleTalk>)");
    waves = wave(1, 400, {}, R"(battleTalk="1")") + wave(2, 1500, {});
    start();
    const Vec2 pauseButton = node("stopBtn").worldBox().centre();
    // The finger goes down before the dialogue starts and comes up after it has paused the battle.
    // That is how the menu gets to open on top of a dialogue.
    press(pauseButton);
    hero().setX(400);
    stepUntil([&] { return battle->battleState == BATTLE_PAUSED; });
    release(pauseButton);
    ASSERT_TRUE(isMenuOpen());
    tapMenu(kResume);
    step();
    EXPECT_EQ(battle->battleState,
              BATTLE_PAUSED);  // lifting the dialogue's pause would bring it twice, skipping a wave

    // The label is held by a reference of its own, so it can still be asked whether it runs after
    // the dialogue has gone.
    const auto text = engine::refTo(battle->find<engine::Label>("TalkText"));
    stepUntil([&] { return text->text() == "Onward"; });
    tap(node("attackBtn"));
    // The accented letter takes two bytes in UTF-8. The text has to grow from one byte to three in
    // one go, for two bytes would mean half a character on screen.
    stepUntil([&] { return text->text().size() > 1; });
    EXPECT_EQ(text->text(), "né");
    // A tap while a line is being typed completes it, and a tap on a complete line moves on.
    tap(node("attackBtn"));
    step();
    EXPECT_EQ(text->text(), "né ça va bien");
    tap(node("attackBtn"));
    // One tap more than the dialogue needs. The wave index of 2 below shows that it did not skip a
    // wave.
    tap(node("attackBtn"));
    step(3);
    EXPECT_EQ(battle->getWaveIndex(), 2);
    EXPECT_EQ(battle->battleState, BATTLE_FIGHTING);
    EXPECT_FALSE(text->isRunning());
}

TEST_F(SceneTest, ABossEntersWithItsWaveAndTakesItAlong) {
    addRecords("BornMonster",
               R"(<BornLib ID="2"><MonsterBorn monsterID="5" bornType="1" bornTypeParam="2"/></BornLib>)");
    // The fourth monster is due two seconds in, so it is still unborn when the boss dies.
    waves = wave(1, 200, {kBoss, kBoss, kGrunt, 2}) + wave(2, 1500, {});
    start();
    EXPECT_NEAR(stepUntil([&] { return !battle->monsterVec.empty(); }), 40, 2);

    // Either of the two bosses is enough: its death kills everyone on the field, the other boss
    // included.
    battle->monsterVec.front()->addHP(-100);
    EXPECT_TRUE(std::ranges::all_of(battle->monsterVec, &PersonBase::isDead));
    // This state is passing. It holds during the slow sequence, and the battle returns to fighting
    // when the door opens.
    EXPECT_EQ(battle->battleState, BATTLE_OVER);
    EXPECT_EQ(battle->getNowSlowNum(), 0.1f);
    stepUntil([&] { return battle->doorState == DOOR_OPEN; });
    EXPECT_EQ(battle->battleState, BATTLE_FIGHTING);
    // Two bosses and the grunt. The monster still waiting to be born is neither released nor
    // counted.
    EXPECT_EQ(battle->killNum, 3);
    EXPECT_EQ(battle->bossKillNum, 2);
}

TEST_F(SceneTest, ThePauseMenuHoldsEverythingUntilItIsClosed) {
    start();
    const auto monster = spawn(kGrunt, 260);
    // The blow is started before the pause but has not landed. It must do no damage during the 60
    // paused frames and then finish after resuming, taking health from 100 to 90.
    hero().attackClick();
    tap(node("stopBtn"));
    const float time = battle->battleProgress->battleTime;
    step(60);
    EXPECT_EQ(monster->health(), 100);
    EXPECT_EQ(battle->battleProgress->battleTime, time);
    tapMenu(kResume);
    step(10);
    EXPECT_EQ(monster->health(), 90);

    tap(node("stopBtn"));
    tapMenu(kQuit);
    EXPECT_EQ(battle->timesLeft, 1);
}

TEST_F(SceneTest, APortraitSwitchesHeroesExceptInASkill) {
    deploySecondHero();
    start();
    hero().setX(500);
    hero().setUnitFlipX(true);
    hero().skill(1);
    tapPortrait(2);
    EXPECT_EQ(hero().heroId(), 1);

    // Long enough for the skill to end, after which the same tap is accepted.
    step(25);
    tapPortrait(2);
    EXPECT_EQ(hero().heroId(), 2);
    // The newcomer takes over place and facing, and the hero who steps back is hidden, not removed
    // from roleVec.
    EXPECT_EQ(hero().position().x, 500);
    EXPECT_TRUE(hero().facesLeft() && hero().visible() && !battle->roleVec[0]->visible());
}

TEST_F(SceneTest, ALockedHeroIsOfferedAndJoinsOnceBought) {
    addRecords("Giftbag", R"(<Giftbag_demo><bag id="1" hero="2"/></Giftbag_demo>)");
    start(1, 1, 1);
    tapPortrait(2);
    EXPECT_FALSE(battle->closeOffer) << "the first stages make no offers";

    engine::stage().runScene(nullptr);
    battle = nullptr;
    start(1, 1, 4);
    // The offer is closed twice, first without buying and then with the hero unlocked. Both must
    // lift the pause, but just the second brings the new hero in.
    for (const bool buys : {false, true}) {
        tapPortrait(2);
        ASSERT_EQ(battle->battleState, BATTLE_PAUSED);
        if (buys) DBRole::sharedInstance()->openRole(DBRole::sharedInstance()->getRowDataByID(2));
        battle->closeOffer();
        EXPECT_EQ(battle->battleState, BATTLE_FIGHTING);
        EXPECT_EQ(hero().heroId(), buys ? 2 : 1);
    }
}

TEST_F(SceneTest, AHeroWhoFallsTransformedOrStunnedIsReplacedAndAReviveBringsAllBack) {
    deploySecondHero();
    start();
    // The rage is filled first, since the transformation is paid from it.
    hero().addAngry(10);
    hero().skill(9);
    stepUntil([&] { return hero().isTransformed(); });
    fall();
    ASSERT_EQ(hero().heroId(), 2);
    // A fallen hero cannot be called back by the portrait.
    tapPortrait(1);
    EXPECT_EQ(hero().heroId(), 2);

    afflict(hero(), Attr::EFef1, 9);
    fall();
    DBUser& user = *DBUser::sharedInstance();
    // Brings the purse to exactly 7 whatever it held. A revive costs 8, so the first tap leaves
    // the battle paused and the second, with one crystal more, spends everything.
    user.addCrystal(7 - user.getCrystal());
    tapMenu(kRevive);
    EXPECT_EQ(battle->battleState, BATTLE_PAUSED);
    user.addCrystal(1);
    tapMenu(kRevive);
    EXPECT_EQ(user.getCrystal(), 0);
    EXPECT_EQ(battle->battleState, BATTLE_FIGHTING);
    // Coming back does not clear hasDied: it records that the hero fell once, while isDead tells
    // the present state.
    for (const auto& one : battle->roleVec) {
        EXPECT_TRUE(one->health() == one->maxHealth() && one->hasDied() && !one->isDead() && !one->wantsRemoval());
    }
    // The revived hero has to be able to fight, and when it falls again the other one takes over
    // as before.
    swing();
    fall();
    EXPECT_EQ(hero().heroId(), 1);
}

TEST_F(SceneTest, GivingUpLosesAndSendsTheCourseBack) {
    start();
    // The battle runs here as a step of the course, and abortid is where the course continues if
    // it is given up.
    Context_t courseStep{.abortid = "3,1"};
    battle->executeBegin(&courseStep);
    hero().addAngry(10);
    hero().addHP(-5000);
    step();
    tap(node("angryBtn"));
    EXPECT_EQ(hero().action(), ACTION_DIE) << "rage does not raise the dead";
    // Together with the single frame above these are the 81 that fall() allows for a death.
    step(80);
    tapMenu(kGiveUp);
    step();
    EXPECT_THAT(battle->results, ElementsAre(false));
    EXPECT_FALSE(isMenuOpen());
    EXPECT_EQ(DBUser::sharedInstance()->getTiroId(), "3,1");
}

TEST_F(SceneTest, ACountdownIsLostInItsLastSecond) {
    start(1, 1, 5);
    stepUntil([&] { return battle->isDecided(); });
    // The loss comes while the clock still shows about two seconds, not at zero.
    EXPECT_NEAR(battle->battleProgress->battleTime, 2.0f, 0.03f);
    step(50);
    EXPECT_THAT(battle->results, ElementsAre(false));
}

TEST_F(SceneTest, NeitherFallingNorQuittingUndoesAWin) {
    // A wave without monsters, so the stage is won almost at once and everything after that tries
    // to overturn it.
    waves = wave(1, 200, {});
    start();
    stepUntil([&] { return battle->isDecided(); });
    fall();
    EXPECT_FALSE(isMenuOpen());
    tap(node("stopBtn"));
    tapMenu(kQuit);
    battle->faildBattle();
    battle->successBattle();
    // Twice the time a win needs to be handed over, so a second result would have shown up in the
    // list.
    step(400);
    EXPECT_THAT(battle->results, ElementsAre(true));
    EXPECT_EQ(battle->timesLeft, 0);
}

TEST_F(SceneTest, ABossSequenceThatEndsAfterALossDoesNotReopenTheFight) {
    startBossFight();
    battle->monsterVec.back()->addHP(-100);
    fall();
    tapMenu(kGiveUp);
    // The boss sequence runs on behind the menu. Its end normally sets the battle back to
    // fighting, which must not happen once the loss is decided.
    step(600);
    EXPECT_EQ(battle->battleState, BATTLE_OVER);
    EXPECT_THAT(battle->results, ElementsAre(false));
}

TEST_F(SceneTest, AMenuOpenedDuringABossSequencePausesAtItsEnd) {
    startBossFight();
    battle->monsterVec.back()->addHP(-100);
    fall();
    step(600);
    // While the sequence ran, the menu could not pause the battle. At its end the menu is still
    // open, so the state becomes paused instead of fighting.
    EXPECT_EQ(battle->battleState, BATTLE_PAUSED);
    DBUser::sharedInstance()->addCrystal(8);
    tapMenu(kRevive);
    stepUntil([&] { return battle->battleResult == "success"; });
}

TEST_F(SceneTest, ABossWhoDiesAsAMenuOpensLeavesNobodyPaused) {
    startBossFight();
    // The reverse order of the test above: the pause is there first and the boss dies under it.
    // Reaching success shows that both holds were released.
    battle->pauseBattle();
    battle->monsterVec.back()->addHP(-100);
    tapMenu(kResume);
    stepUntil([&] { return battle->battleResult == "success"; });
}

}  // namespace
}  // namespace pelmora::test
