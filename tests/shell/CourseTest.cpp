// The newbie course on scripts of its own, sound and broken.
#include <gmock/gmock.h>

#include <filesystem>

#include "db/LocalDBManager.h"
#include "db/records/DBUser.h"
#include "engine/scene/Stage.h"
#include "shell/UIBase.h"
#include "shell/course/Context.h"
#include "shell/course/TiroCourse.h"
#include "shell/course/TutorialNode.h"
#include "support/Sandbox.h"

namespace pelmora {
namespace {

using namespace engine;
using testing::HasSubstr;

// Every test gets its own sandbox, database instance and running scene. Members are destroyed in
// reverse order, so the scene goes before the sandbox.
class CourseTest : public testing::Test {
protected:
    CourseTest() {
        // A copy, so that start() can put its own TutorialConfig.xml in the sandbox and leave the
        // build's config alone.
        std::filesystem::copy(BUILD_FOLDER "/assets/config", sandbox.assetFolder() + "/config");
        LocalDBManager::sharedInstance();
        stage().runScene(scene);
    }
    ~CourseTest() override {
        // The order matters: members outlive this body, so without the reset the scene and its
        // nodes would still exist when the database instance is purged.
        stage().runScene(nullptr);
        scene.reset();
        LocalDBManager::purgeInstance();
    }

    // False when the course does not start.
    bool start(const std::string& tiros, const std::string& progress = {}) {
        // Script and progress are both in place before create(), whose result depends on them.
        sandbox.addAsset("config/TutorialConfig.xml", "<course>" + tiros + "</course>");
        DBUser::sharedInstance()->setTiroId(progress);
        const auto course = TiroCourse::create();
        scene->addChild(course);
        if (course) course->execute();
        return course != nullptr;
    }
    static void steps(int count) {
        while (count-- > 0) stage().step();
    }

    test::Sandbox sandbox;
    Ref<Node> scene = make<Node>();
};

TEST_F(CourseTest, ATiroWaitsForAnotherAndItemsComeAndGo) {
    // Tiro 1 names 2 in its waitid, so 2 runs first although it stands second. It adds 100 gold,
    // then tiro 1 takes 30 away, which leaves the 70 checked at the end.
    ASSERT_TRUE(start(
        R"(<tiro id="1" waitid="2" execute="delete_item" parame="1:30"><context execute="wait" process="wait"/></tiro>
                         <tiro id="2" execute="add_item" parame="1:100"/>)"));
    EXPECT_EQ(DBUser::sharedInstance()->getTiroId(), "2");
    steps(5);
    EXPECT_EQ(DBUser::sharedInstance()->getTiroId(), "1");
    EXPECT_EQ(DBUser::sharedInstance()->getGold(), 70);
}

TEST_F(CourseTest, StaysFinishedOrSkipped) {
    const std::string script = R"(<tiro id="10" execute="next"/>)";
    EXPECT_FALSE(start(script, "2031"));
    EXPECT_FALSE(start(script, "1000"));
    // Progress was stored as a single "1000" but reads back doubled.
    EXPECT_EQ(DBUser::sharedInstance()->getTiroId(), "1000,1000");
    // With no stored progress, the malformed XML alone must be what stops the course from being
    // created.
    EXPECT_FALSE(start("<broken"));
}

TEST_F(CourseTest, AnImpossibleScriptIsLoggedAndEndsIt) {
    // Each script is paired with the stored progress: two tiros waiting for each other, a wait for
    // a tiro that does not exist, progress at a tiro the script lacks, and three actions that
    // cannot be carried out.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<tiro id="1" waitid="2"/><tiro id="2" waitid="1"/>)", ""},
        {R"(<tiro id="1" waitid="7"/>)", ""},
        {R"(<tiro id="1"/><tiro id="9"/>)", "5"},
        {R"(<tiro id="1" execute="battle" process="open" parame="9,9,9" screenlock="1"/>)", ""},
        {R"(<tiro id="1" execute="click_btn" parame="101,nothing" mask="1"/>)", ""},
        {R"(<tiro id="1" execute="show_talk" parame="a,1" screenlock="1"/>)", ""},
    };
    for (const auto& [tiros, progress] : cases) {
        SCOPED_TRACE(tiros);
        // The log grows from case to case. Only the text after this mark is searched, or the first
        // case's message would satisfy the later ones.
        const std::size_t logged = sandbox.log().size();
        // The course does get created in these cases; it ends itself once it runs, within two
        // frames.
        ASSERT_TRUE(start(tiros, progress));
        steps(2);
        EXPECT_FALSE(TiroCourse::s_tiroCourse);
        EXPECT_THAT(sandbox.log().substr(logged), HasSubstr("newbie course"));
    }
}

TEST_F(CourseTest, AStepWaitsAgainForAScreenThatClosedBeforeItWasDone) {
    ASSERT_TRUE(start(R"(<tiro id="1" execute="next"><context execute="click_btn" process="wait" parame="7,okBtn"/>
                         <context execute="next"/></tiro>)"));
    steps(2);
    const auto openScreen = [&] {
        // The 7 matches the first value of the step's parame, which is how the waiting step finds
        // this screen.
        auto screen = make<UIBase>(7, "");
        scene->addChild(screen);
        screen->resumeTrigger(screen.get());
        steps(2);
        return screen;
    };
    auto first = openScreen();
    ASSERT_TRUE(first->currentStep());
    // The screen leaves with its step still unfinished, and dropping the last reference held here
    // lets it be destroyed.
    first->removeFromParent();
    first.reset();
    steps(2);

    const auto second = openScreen();
    ASSERT_TRUE(second->currentStep());
    EXPECT_EQ(second->currentStep()->parame[1], "okBtn");
    // Finishing the step on the second screen lets the closing context run, and the course ends.
    second->executeNext();
    steps(4);
    EXPECT_FALSE(TiroCourse::s_tiroCourse);
}

TEST_F(CourseTest, ATapWhileAStepWaitsOutItsDelayGoesNowhere) {
    int touches = 0;
    // The listener claims every touch that reaches it, so a count of zero means that something
    // above the scene took the tap.
    scene->listenToTouches({[&](const Touch&) { return ++touches > 0; }});
    ASSERT_TRUE(start(R"(<tiro id="1" execute="next"><context execute="show_talk" delayTime="0.5" screenlock="1"
                         click="1" parame="course_bubble,480,330,course_welcome,24,222,150"/></tiro>)"));
    // A frame is 0.025 s, so the first tap falls about 0.05 s into the delay of 0.5 s. The 20
    // frames after it bring the total to 24, or 0.6 s, and the talk is up.
    steps(2);
    const auto tap = [] {
        stage().touches().press(0, {500, 500});
        stage().touches().release(0, {500, 500});
        steps(2);
    };
    tap();
    EXPECT_EQ(touches, 0) << "the screen beneath took it";
    steps(20);
    ASSERT_TRUE(TiroCourse::s_tiroCourse) << "it ended the talk before the talk showed";
    tap();
    EXPECT_FALSE(TiroCourse::s_tiroCourse);
    EXPECT_EQ(touches, 0);
}

TEST_F(CourseTest, TheOverlayLetsGoOfANodeThatIsDestroyed) {
    int touches = 0;
    scene->listenToTouches({[&](const Touch&) { return ++touches > 0; }});
    Node& button = scene->add();
    button.setSize({50, 50});
    scene->add<TutorialNode>().setStencilNode(&button, false);

    // The point lies outside the button's 50 by 50 box, so the overlay swallows the press.
    stage().touches().press(0, {500, 500});
    EXPECT_EQ(touches, 0);
    // The scene was the button's owner, so the reference must not be used after this.
    button.removeFromParent();
    steps(1);
    stage().touches().press(0, {500, 500});
    EXPECT_EQ(touches, 1);
}

}  // namespace
}  // namespace pelmora
