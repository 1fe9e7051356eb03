// The widgets under a finger, and the layout files that they come from.
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Slider.h"
#include "support/Sandbox.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Runs the widgets of one layout file in a window of fixed size, which the coordinates in the
// tests rely on. Clicks of four buttons are noted by name, so a test can also see that none came.
class WidgetTest : public testing::Test {
protected:
    WidgetTest() {
        files::setAssetFolder(BUILD_FOLDER "/assets");
        stage().setWindowSize({960, 640});
        layout = make<Layout>(FIXTURE_FOLDER "/widgets.csb");
        // Needs the window size set above, as the centre is taken from it.
        layout->setPosition(windowSize().centre());
        stage().runScene(layout);
        for (const char* name : {"first", "third", "below", "button"}) {
            layout->need<Button>(name).onClick([this](Widget& sender) { clicks.push_back(sender.name()); });
        }
    }
    ~WidgetTest() override {
        stage().runScene(nullptr);
        // These caches are shared by the whole process. They are emptied once the scene is off the
        // stage, so that no test sees what another loaded.
        layouts::purge();
        spriteFrames().clear();
        textures().clear();
    }

    static void steps(int count) {
        while (count-- > 0) stage().step();
    }
    // Moves the finger in equal parts with a step after each, so that the widgets can measure a
    // speed. `stepsHeld` keeps it still before the release, which turns a flick into a slow drag.
    // With no moves the loop, and its division, is skipped.
    static void drag(Vec2 from, Vec2 by, int moves = 4, int stepsHeld = 0) {
        stage().touches().press(0, from);
        for (int i = 1; i <= moves; ++i) {
            stage().touches().move(0, from + by * (static_cast<float>(i) / static_cast<float>(moves)));
            steps(1);
        }
        steps(stepsHeld);
        stage().touches().release(0, from + by);
    }
    static void tap(Vec2 at) { drag(at, {}, 0); }

    pelmora::test::Sandbox sandbox;
    Ref<Layout> layout;
    std::vector<std::string> clicks;
};

TEST_F(WidgetTest, AWobbleStillTapsButADragScrollsCoastsAndCanBeCaught) {
    auto& view = layout->need<ScrollView>("scroll");
    // Six units are a wobble: the list stays put and the button under the finger, "first", gets
    // its click.
    drag({100, 250}, {0, 6});
    EXPECT_EQ(view.offset(), 0);

    drag({100, 30}, {0, 60});
    const float released = view.offset();
    steps(2);
    EXPECT_GT(view.offset(), released);

    // The list is still coasting. This tap only stops it, which is why "third" is not among the
    // clicks.
    tap(layout->need("third").worldBox().centre());
    EXPECT_FALSE(view.isAutoScrolling());
    EXPECT_THAT(clicks, ElementsAre("first"));
}

TEST_F(WidgetTest, TheEndsGiveALittleAndSpringBack) {
    auto& view = layout->need<ScrollView>("scroll");
    drag({100, 290}, {0, -280});
    // The finger pulls 280 past the start, but the list follows by less than half of that.
    EXPECT_THAT(view.offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-140)));
    steps(40);
    EXPECT_EQ(view.offset(), 0);

    drag({100, 10}, {0, 600}, 2);
    steps(80);
    // The drag covers 600 at most; coasting does the rest, and the list comes to rest exactly at
    // its far end.
    EXPECT_EQ(view.offset(), 700);
}

TEST_F(WidgetTest, WhatIsClippedAwayHiddenOrDisabledTakesNoTap) {
    tap(layout->need("below").worldBox().centre());
    auto& button = layout->need<Button>("button");
    button.setEnabled(false);
    tap({800, 100});
    // Enabled again first, so that in the last tap only being hidden can refuse it.
    button.setEnabled(true);
    button.setVisible(false);
    tap({800, 100});
    EXPECT_THAT(clicks, testing::IsEmpty());
}

// The press lies close to the button's edge, and the handler shrinks the button under the finger;
// the tap must still count.
TEST_F(WidgetTest, AHandlerMayShrinkOrRemoveItsButton) {
    const Weak<Button> button = refTo(&layout->need<Button>("button"));
    button.lock()->onTouch([](Widget& sender, TouchEvent event) {
        if (event == TouchEvent::Began) sender.setScale(0.85f);
        if (event == TouchEvent::Cancelled) sender.setScale(1);
        if (event == TouchEvent::Ended) sender.removeFromParent();
    });
    // Released at x 918, which is outside, so there is no click and the handler's Cancelled branch
    // restores the scale for the next tap.
    drag({898, 100}, {20, 0});
    EXPECT_THAT(clicks, testing::IsEmpty());
    tap({898, 100});
    // The click arrives even though the handler removes the button on Ended, and nothing keeps the
    // button alive afterwards.
    EXPECT_THAT(clicks, ElementsAre("button"));
    EXPECT_TRUE(button.expired());
}

TEST_F(WidgetTest, ASliderReportsOnlyThePlayersChanges) {
    auto& slider = layout->need<Slider>("slider");
    std::vector<int> heard;
    slider.onChange([&](Slider& sender) { heard.push_back(sender.percent()); });
    slider.setPercent(10);
    drag({800, 270}, {200, 0});
    // The 10 set by code is missing. The finger goes through x 800, 850, 900, 950 and 1000, but
    // once the slider stands at 100 further moves change nothing and are not reported.
    EXPECT_THAT(heard, ElementsAre(50, 75, 100));
}

TEST_F(WidgetTest, PagesTurnOnAFlickOrPastHalfWay) {
    auto& pages = layout->need<PageView>("pages");
    const struct {
        float by;
        int stepsHeld;
        int page;
    } cases[] = {{-60, 10, 0}, {-60, 0, 1}, {-200, 10, 2}, {-200, 0, 2}, {60, 0, 1}};
    for (const auto& [by, stepsHeld, page] : cases) {
        drag({500, 100}, {by, 0}, 4, stepsHeld);
        steps(20);
        EXPECT_EQ(pages.currentPage(), page);
        EXPECT_EQ(pages.offset(), 300 * page);
    }
}

TEST_F(WidgetTest, ALayoutPlacesFitsAndAnimatesItsNodes) {
    EXPECT_EQ(layout->need("b").box(), (Rect{5, 90, 90, 120}));
    const Node& mover = layout->need("mover");
    std::vector<const Node*> carried;
    layout->timeline().onEvent([&](const std::string&, Node& node) { carried.push_back(&node); });
    layout->timeline().play("move", Loop::No);
    steps(2);
    EXPECT_NEAR(mover.position().x, 40, 0.01);
    EXPECT_NEAR(mover.scale().y, 1.5, 0.01);
    EXPECT_THAT(carried, ElementsAre(&mover));

    layout->timeline().play("rest", Loop::No);
    // No step in between: play() itself puts the nodes in place.
    EXPECT_EQ(mover.position(), Vec2(10, 20));
    EXPECT_EQ(sandbox.log(), "");
}

TEST_F(WidgetTest, NonsenseInALayoutIsLogged) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Node", "layout"},
        {"<Gadget/>", "unknown element"},
        {R"(<Node at="nan,1"/>)", "nan,1"},
        {R"(<Node siez="1"/>)", "siez"},
        {R"(<Text fontSize="1e9"/>)", "1e9"},
        {R"(<Image slice="1,2"/>)", "slice"},
        {R"(<Node name="n"/><Animation><Key n.image="x"/></Animation>)", "n.image"},
    };
    for (const auto& [body, complaint] : cases) {
        // The log grows over all cases, so only what this one adds is searched.
        const std::size_t before = sandbox.log().size();
        // Each case writes the same file name, and a cached layout would bring back the body of
        // the case before.
        layouts::purge();
        sandbox.addAsset("bad.csb", "<Layout>" + body + "</Layout>");
        // The layout is both built and played, so a complaint from either counts.
        make<Layout>(sandbox.assetFolder() + "/bad.csb")->timeline().playFromStart(Loop::Yes);
        EXPECT_THAT(sandbox.log().substr(before), HasSubstr(complaint)) << body;
    }
}

}  // namespace
}  // namespace engine
